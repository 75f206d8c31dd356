#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "conf/areas/KeyedValues.h"
#include "conf/table/TableManager.h"

namespace ottra::conf {

/// The table "nimbra_auth": the backend's login address, and the keys that protect and sign the login.
class ConfNimbra {
public:
    explicit ConfNimbra(const TableManager& tables) : _values(tables["nimbra_auth"]) {}

    std::string AuthUrl() const { return _values["url"]["value"].Str(); }
    std::string AuthDataSecurityAesKey() const { return _values["data_security_aes_key"]["value"].Str(); }
    std::string AuthDataSecuritySigPpk() const { return _values["data_security_sig_ppk"]["value"].Str(); }

private:
    KeyedValues _values;
};

/// The table "global". Unless it says otherwise, a number or flag that is missing or does not parse throws `ConfError`.
class ConfGlobal : public NamedTexts {
public:
    struct Range {
        float min;
        float max;
    };

    explicit ConfGlobal(const TableManager& tables) : NamedTexts(tables["global"]) {}

    /// In coins. Warns and gives 0 when it is no number.
    int FacebookConnectReward() const;

    /// A win pays the entry price times a factor from one of these.
    Range LevelClearedStandard() const;
    Range LevelClearedDecreased() const;
    float UndoIncChainProbability() const { return Float("undo_inc_chain_probability"); }

    std::string PrivacyURL() const { return GetValue("privacy_url").value_or(""); }
    std::string TermsURL() const { return GetValue("terms_url").value_or(""); }

    /// The subscription is offered from this level on, once in so many games.
    int SubscriptionLevel() const { return Int("subscription_level"); }
    int SubscriptionFrequency() const { return Int("subscription_frequency"); }
    bool IsCanBuySubscription() const;

private:
    std::string Text(std::string_view key) const;
    int Int(std::string_view key) const;
    float Float(std::string_view key) const;
};

/// The three "notif_" tables, which need not exist until they are asked for. Empty texts are left out.
class ConfNotification {
public:
    explicit ConfNotification(const TableManager& tables) : _tables(tables) {}

    /// A reminder is due each of these many days ahead.
    std::vector<int> NotifRetantionDays() const;
    std::vector<std::string> NotifRetantionTexts() const { return Texts("notif_retention_texts"); }
    std::vector<std::string> NotifHarvestingTexts() const { return Texts("notif_harvesting_texts"); }

private:
    std::vector<std::string> Texts(std::string_view tableName) const;

    const TableManager& _tables;
};

/// The tables "ad_global" and "ad_ranges_to_show".
class ConfAD {
public:
    explicit ConfAD(const TableManager& tables) : _values(tables["ad_global"]), _ranges(tables["ad_ranges_to_show"]) {}

    /// Whether interstitials are shown at all, from which highest opened level, and once in how many level starts.
    bool IsActive() const { return _values["is_active"][1].Int() == 1; }
    int FromLevel() const { return _values["from_level"][1].Int(); }
    int StartLevelFrequency() const { return _values["start_level_frequency"][1].Int(); }
    /// Whether players who installed the game at that moment see interstitials.
    bool IsInRange(DateTime installTimeUtc) const;

    int RewardedVideoFromLevel() const { return _values["reward_video_from_level"][1].Int(); }
    /// Within any span of these minutes, at most `AvailableRewardVideos` can be watched.
    int MinutesBetweenRewardVideos() const { return _values["minutes_between_reward_videos"][1].Int(); }
    int AvailableRewardVideos() const { return _values["available_reward_videos"][1].Int(); }
    int RewardVideoCoins() const { return _values["reward_video_coins"][1].Int(); }

private:
    KeyedValues _values;
    const Table& _ranges;
};

/// The table "sharing".
class ConfSharing : public NamedTexts {
public:
    explicit ConfSharing(const TableManager& tables) : NamedTexts(tables["sharing"]) {}

    std::string ChapterPictureURL() const { return GetValue("chapter_picture_url").value_or(""); }
    std::string LevelPictureURL() const { return GetValue("level_picture_url").value_or(""); }
    std::string Link() const { return GetValue("link").value_or(""); }
    std::string Name() const { return GetValue("name").value_or(""); }
};

/// One entry of the change log, with the thanks for updating.
class ConfGameLogObj {
public:
    explicit ConfGameLogObj(const Row& row) : _row(row) {}

    int Id() const { return _row["id"].Int(); }
    /// The first version that it applies to, such as "1.4.5".
    std::string MinBuildVer() const { return _row["min_build_ver"].Str(); }
    std::string Text() const { return _row["text"].Str(); }
    int CoinsReward() const { return _row["coins_reward"].Int(); }

private:
    const Row& _row;
};

/// The table "game_log".
class ConfGameLog {
public:
    explicit ConfGameLog(const TableManager& tables) : _log(WrapRows<ConfGameLogObj>(tables["game_log"])) {}

    const std::vector<ConfGameLogObj>& Log() const { return _log; }

private:
    std::vector<ConfGameLogObj> _log;
};

using IConfNimbra = ConfNimbra;
using IConfGlobal = ConfGlobal;
using IConfNotification = ConfNotification;
using IConfAD = ConfAD;
using IConfSharing = ConfSharing;
using IConfGameLogObj = ConfGameLogObj;
using IConfGameLog = ConfGameLog;

}  // namespace ottra::conf
