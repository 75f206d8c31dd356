#pragma once

#include <string>
#include <string_view>

namespace ottra {

enum class eEnviroment { DEV, PROD };

/// What is fixed per build. The switches are constants. Addresses, keys and tokens come from data/settings.json, or
/// from the file given to `--settings`; the game reads them nowhere but here.
///
/// An address is empty when its server is not set, and a request to the empty address fails at once and quietly.
struct CheatsDefine {
    /// The social network whose page hosts the game.
    enum class eSeverMode { FB, OK };

    static constexpr eEnviroment ENVIROMENT = eEnviroment::PROD;
    static constexpr bool USE_EXTERNAL_CONFIG = false;  ///< Read the configuration from the level server.
    static constexpr bool EDITOR_MODE = false;
    static constexpr bool LOAD_GAME_SCENE_FIRST = false;
    static constexpr bool DISABLE_SAVE_PROFILE = false;
    static constexpr bool USE_ONLY_INBUILD_CONFIG = false;  ///< Never download a newer data archive.
    static constexpr bool DISABLE_ANALYTICS = false;
    static constexpr bool SHOW_ANALYTICS_LOG = false;
    static constexpr bool SHOW_IAP_LOG = false;
    static constexpr bool SHOW_LOADING_LOG = false;
    static constexpr bool SHOW_NOTIFICATIONS_LOG = false;
    static constexpr bool TEST_NOTIF = false;
    static constexpr bool LOG_KARMA = false;
    static constexpr bool CHEATS = false;
    static constexpr bool SETTINGS_CHEATS = false;
    static constexpr bool DISABLE_TUTORIAL = false;
    static constexpr bool ENGINE_DEBUG_LOG = false;  ///< Keep printing warnings after the start-up has begun.
    static constexpr bool SKIP_INTRO = false;
    static constexpr bool DISABLE_ATTRIBUTION = false;
    static constexpr bool ATTRIBUTION_DEBUG = false;
    static constexpr bool DEBUG_ADS = false;
    static constexpr bool ACTIVATE_ALL_ITEMS_IN_MUSEUM_SHOP = false;
    static constexpr bool USE_FAKE_FB = false;
    static constexpr std::string_view FAKE_FB_USER_NAME = "";
    static constexpr eSeverMode SERVER_MODE = eSeverMode::OK;
    static constexpr int DEFAULT_EDITOR_LEVEL = 1;

    static constexpr bool IsUseDebugLog() { return true; }

    // The level server, for the editor.
    static std::string EXTERNAL_CONFIG_PATH();
    static std::string EXTERNAL_LOAD_LEVELS_PATH();
    static std::string EXTERNAL_WRITE_LEVELS_PATH();
    static std::string EXTERNAL_CONFIG_PACKER_PATH();

    // The player's files.
    static std::string PROFILE_KEY();
    static std::string DATA_CACHE_MANAGER_KEY();
    /// The pass phrase of the saved level in progress.
    static std::string LEVEL_STATE_KEY();
    /// The folder that newer archives are fetched from, ending in "/". Its name holds `DATA_CACHE_MANAGER_TOKEN`.
    static std::string DATA_CACHE_MANAGER_DATA_URL();
    static std::string DATA_CACHE_MANAGER_TOKEN();

    // The backend.
    static std::string NIMBRA_GAME_KEY();
    /// Where not empty, these three stand in for the values of the table "nimbra_auth".
    static std::string NIMBRA_AUTH_URL();
    static std::string NIMBRA_AUTH_AES_KEY();
    static std::string NIMBRA_AUTH_SIG_PPK();
    /// Changing either of these two makes every device a stranger to the backend.
    static std::string UDID_GEN_KEY();
    static std::string UDID_CRC_KEY();

    // Analytics and A/B tests.
    static std::string KV_ANALYTICS_SERVER_URL();
    static std::string KV_ANALYTICS_TOKEN();
    static std::string KV_ANALYTICS_HASH_PRIVATE_KEY();
    static std::string KV_ANALYTICS_APP_ID();
    static std::string DISTINCT_ID_PRIVATE_KEY();
    /// Ends in "/".
    static std::string BIFURCA_BASE_URL();

    // Attribution and ads.
    static std::string ATTRIBUTION_DEV_KEY();
    static std::string STORE_APP_ID();
    static std::string MAX_SDK_KEY();
    static std::string AD_UNIT_INTERSTITIAL();
    static std::string AD_UNIT_REWARDED();
};

}  // namespace ottra
