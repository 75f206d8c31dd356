/*
 * Turns the deployment settings into the keys, tokens and addresses that the game asks for. Each
 * accessor looks its setting up anew through `Setting` and keeps no copy, so it returns what the
 * deployment holds at that moment. Addresses built on a server pass through `Address`, which gives
 * the empty text for an unset server. The four for the level server share two helpers that add the
 * method and the token.
 */
#include "core/CheatsDefine.h"

#include "platform/Platform.h"

namespace ottra {
namespace {

std::string Setting(std::string_view key) {
    return platform::Current().deployment.Text(key);
}

/// A server's setting is its scheme, host and port, such as "https://example.org:8701".
std::string Address(std::string_view serverKey, const std::string& path) {
    const std::string server = Setting(serverKey);
    return server.empty() ? server : server + path;
}

std::string LevelServerReading(const std::string& method) {
    return Address("level_server", "/?method=" + method + "&token=" + Setting("level_read_token"));
}

// Differs from the reading form by its "/write/" path and its own token, so a deployment can set
// the one without the other.
std::string LevelServerWriting(const std::string& method) {
    return Address("level_server", "/write/?method=" + method + "&token=" + Setting("level_write_token"));
}

}  // namespace

std::string CheatsDefine::EXTERNAL_CONFIG_PATH() {
    return LevelServerReading("load_conf");
}

std::string CheatsDefine::EXTERNAL_LOAD_LEVELS_PATH() {
    return LevelServerReading("load_lvl");
}

std::string CheatsDefine::EXTERNAL_WRITE_LEVELS_PATH() {
    return LevelServerWriting("write_lvl");
}

// Packing counts as writing: it takes the "/write/" path and the write token.
std::string CheatsDefine::EXTERNAL_CONFIG_PACKER_PATH() {
    return LevelServerWriting("pack_archive");
}

std::string CheatsDefine::PROFILE_KEY() {
    return Setting("profile_key");
}

std::string CheatsDefine::DATA_CACHE_MANAGER_KEY() {
    return Setting("data_archive_key");
}

std::string CheatsDefine::LEVEL_STATE_KEY() {
    return Setting("level_state_key");
}

// The token "abc" gives the folder "/ot/conf_android_1.4.5_abc/" on the data server.
std::string CheatsDefine::DATA_CACHE_MANAGER_DATA_URL() {
    return Address("data_server", "/ot/conf_android_1.4.5_" + DATA_CACHE_MANAGER_TOKEN() + "/");
}

std::string CheatsDefine::DATA_CACHE_MANAGER_TOKEN() {
    return Setting("data_token");
}

std::string CheatsDefine::NIMBRA_GAME_KEY() {
    return Setting("backend_game_key");
}

// Taken whole rather than through `Address`, so the setting must hold the path as well as the
// server.
std::string CheatsDefine::NIMBRA_AUTH_URL() {
    return Setting("backend_auth_url");
}

std::string CheatsDefine::NIMBRA_AUTH_AES_KEY() {
    return Setting("backend_auth_aes_key");
}

std::string CheatsDefine::NIMBRA_AUTH_SIG_PPK() {
    return Setting("backend_auth_salt");
}

std::string CheatsDefine::UDID_GEN_KEY() {
    return Setting("udid_gen_key");
}

std::string CheatsDefine::UDID_CRC_KEY() {
    return Setting("udid_crc_key");
}

std::string CheatsDefine::KV_ANALYTICS_SERVER_URL() {
    return Address("analytics_server", "/write");
}

std::string CheatsDefine::KV_ANALYTICS_TOKEN() {
    return Setting("analytics_token");
}

std::string CheatsDefine::KV_ANALYTICS_HASH_PRIVATE_KEY() {
    return Setting("analytics_hash_key");
}

std::string CheatsDefine::KV_ANALYTICS_APP_ID() {
    return Setting("analytics_app_id");
}

std::string CheatsDefine::DISTINCT_ID_PRIVATE_KEY() {
    return Setting("distinct_id_salt");
}

// With the project "p1" the path is "/backend/projects/p1/".
std::string CheatsDefine::BIFURCA_BASE_URL() {
    return Address("ab_server", "/backend/projects/" + Setting("ab_project") + "/");
}

std::string CheatsDefine::ATTRIBUTION_DEV_KEY() {
    return Setting("attribution_key");
}

std::string CheatsDefine::STORE_APP_ID() {
    return Setting("store_app_id");
}

std::string CheatsDefine::MAX_SDK_KEY() {
    return Setting("ad_sdk_key");
}

std::string CheatsDefine::AD_UNIT_INTERSTITIAL() {
    return Setting("ad_unit_interstitial");
}

std::string CheatsDefine::AD_UNIT_REWARDED() {
    return Setting("ad_unit_rewarded");
}

}  // namespace ottra
