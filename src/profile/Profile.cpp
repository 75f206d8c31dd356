/*
 * Builds a player's profile out of named sections and brings older data up to date once it has
 * been read. `OnDeserializeComplete` runs two upgrades, each behind a flag kept in the profile
 * itself, so a saved profile goes through them once. The second carries completed levels from the
 * earlier layout into the game progress.
 */
#include "profile/Profile.h"

#include <algorithm>
#include <utility>

#include "base/Numbers.h"
#include "conf/Conf.h"
#include "platform/Platform.h"

namespace ottra::profile {

namespace {

/// The last version whose profiles did not record the version they began with.
constexpr const char* LAST_UNRECORDED_VERSION = "1.4.3";

DateTime Now() {
    return platform::Current().clock.UtcNow();
}

const std::string& RunningVersion() {
    return platform::Current().device.applicationVersion;
}

}  // namespace

// `conf` is empty after the move, so the sections read `_conf`, which is declared before them and
// therefore ready.
Profile::Profile(std::shared_ptr<const conf::Conf> conf)
    : _conf(std::move(conf)),
      _virtualGoods(Ins<VirtualGoodsProfile>("_virtualGoods", _conf->DefaultVirtualGoods())),
      _levelProgress(Ins<LevelsProgressProfile>("_levelProgress")),
      _facebook(Ins<FacebookProfile>("_facebook")),
      _tutorial(Ins<ProfileTutorial>("_tutorial")),
      _difficulty(Ins<DifficultyProfile>("_difficulty")),
      _chapters(Ins<ChaptersProfile>("_chapters", _conf->Chapters())),
      _museum(Ins<profile::MuseumProfile>("_museum")),
      _goldenCards(Ins<GoldenCardsProfile>("_goldenCards")),
      _harvesting(Ins<HarvestingProfile>("_harvesting")),
      _wheels(Ins<WheelsProfile>("_wheels")),
      _ad(Ins<AdProfile>("_ad", _conf->AD())),
      _sessionProfile(Ins<SessionProfile>("_sessionProfile", Now())),
      _subscription(Ins<SubscriptionProfile>("_subscription")),
      _offer(Ins<OfferProfile>("_offer", Now())),
      _gameProgressProfile(Ins<GameProgressProfile>("_gameProgressProfile")),
      _addCardsDifficulty(Ins<AddCardsDifficultyProfile>("_addCardsDifficulty")),
      _gameLog(Ins<GameLogProfile>("_gameLog", RunningVersion())) {}

void Profile::OnDeserializeComplete() {
    if (!_isGameLogVersionChecked.Value()) {
        // Comes before the migration, so it judges by the game progress as it was loaded.
        CheckFirstVersion();
        _isGameLogVersionChecked.SetValue(true);
    }
    if (!_isProgressMigrated.Value()) {
        MigrateLevelProgress();
        // Set even when there was nothing to migrate, so levels completed later do not set it off.
        _isProgressMigrated.SetValue(true);
    }
}

void Profile::CheckFirstVersion() {
    // Progress without a recorded first version was made on an older one, and earns the thanks for updating.
    if (_gameLog.FirstGameVersion() == RunningVersion() && _gameProgressProfile.MaxOpenedLevelId() > 1) {
        _gameLog.ChangeFirstGameVer(LAST_UNRECORDED_VERSION);
    }
}

void Profile::MigrateLevelProgress() {
    const auto levels = _levelProgress.CompletedLevels();
    if (levels.empty()) {
        return;
    }

    const conf::ConfChapters& chapters = _conf->Chapters();
    const conf::ConfChapter* lastChapter = chapters.GetChapter(chapters.ChaptersCount());
    // The number of completed levels stands for the level reached, capped at the last chapter's
    // end: 130 completed with an end of 120 give 120.
    const int reached = lastChapter != nullptr ? std::min(Count(levels), lastChapter->LevelEnd()) : Count(levels);
    _gameProgressProfile.SyncCompletedLevels(levels, reached);

    // The earlier layout knew no buildings, so those of the chapter reached are a gift.
    for (int id = 1; id <= chapters.ChaptersCount(); ++id) {
        const conf::ConfChapter* chapter = chapters.GetChapter(id);
        // With chapters starting at levels 1, 11 and 21 and level 15 reached, chapters 1 and 2 get
        // their buildings, chapter 2 stays current and the loop stops at 3.
        if (chapter == nullptr || reached < chapter->LevelStart()) {
            break;
        }
        _gameProgressProfile.SetCurrentChapter(id);
        for (const conf::ConfBuilding& building : chapter->Buildings()) {
            _gameProgressProfile.BuildBuilding(building.Id());
        }
    }
    _gameProgressProfile.SyncLevelStartCounter(_levelProgress.LevellvlStartCounter());
}

}  // namespace ottra::profile
