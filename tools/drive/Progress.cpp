/*
 * Writes a player's progress straight into the profile through a single save transaction. The
 * level and the pearl count are read before the transaction opens, so bad arguments leave the
 * profile as it was. Earlier levels are then won one by one, the asked level is made current on
 * top of them, and lessons, visitors' coins and pearls are brought in line with it.
 */
#include "drive/Progress.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "core/DI.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "profile/IHarvestingManager.h"
#include "profile/ProfileManager.h"
#include "profile/Tutotrial.h"
#include "profile/managers/VirtualGoodsManager.h"

namespace ottra::drive {
namespace {

using profile::eTutotrial;

constexpr int LEVELS_PER_CHAPTER = 20;
constexpr int MAX_STARS = 3;

/// The level of each lesson that belongs to one, and how many passes retire it.
struct LessonLevel {
    int level;
    eTutotrial lesson;
    // A row that leaves this out gets 1; only TUTORIAL_3_UNDO asks for more.
    int passes = 1;
};

// clang-format off
constexpr LessonLevel LESSON_LEVELS[] = {
    {1, eTutotrial::TUTORIAL_1_MECHANIC}, {2, eTutotrial::TUTORIAL_2_TALON}, {3, eTutotrial::TUTORIAL_3_UNDO, 3},
    {4, eTutotrial::TUTORIAL_12_GOLDEN_CARDS}, {5, eTutotrial::TUTORIAL_9_COMBO}, {6, eTutotrial::TUTORIAL_10_JOKER},
    {6, eTutotrial::TUTORIAL_22_BUILDING}, {15, eTutotrial::TUTORIAL_24_LEAVES},
    {21, eTutotrial::TUTORIAL_6_VISITOR_BONUS}, {21, eTutotrial::TUTORIAL_8_START_LEVEL},
    {21, eTutotrial::TUTORIAL_13_BOOST_SCISSORS}, {21, eTutotrial::TUTORIAL_14_BOOST_FAN},
    {21, eTutotrial::TUTORIAL_16_BOOST_3_JOKER_CARDS}, {22, eTutotrial::TUTORIAL_25_DOVE},
    {33, eTutotrial::TUTORIAL_15_SCROLL_TABLE}, {53, eTutotrial::TUTORIAL_17_CHANGE_NOMINAL},
    {73, eTutotrial::TUTORIAL_18_LOCK}, {93, eTutotrial::TUTORIAL_19_BOMB}, {108, eTutotrial::TUTORIAL_20_DOUBLE_NOMINAL},
    {128, eTutotrial::TUTORIAL_21_LADDER}, {169, eTutotrial::TUTORIAL_22_CAT},
};
// clang-format on

profile::ProfileManager& Profiles() {
    const Ref<profile::ProfileManager> profiles = DI::Get<profile::ProfileManager>();
    if (!profiles) {
        throw DriveError("No profile yet: wait for the start-up first");
    }
    return *profiles;
}

}  // namespace

void Progress(Driver& /*driver*/, Arguments& arguments, Json& answer) {
    const int level = arguments.Int();
    if (level < 1) {
        throw DriveError("A level is 1 or more");
    }
    std::optional<int> pearls;
    if (arguments.TakeIf("pearls")) {
        pearls = arguments.Int();
    }
    const auto transaction = Profiles().CreateSaveTransaction(true);
    if (!transaction) {
        throw DriveError("The profile is being changed already");
    }
    profile::GameProgressProfile& progress = transaction.GameProgress();
    // Covers 1 to level - 1 in order, so level 1 completes nothing. Each level must be made
    // current first, because the two calls after that take no level id and act on the current one.
    for (int won = 1; won < level; ++won) {
        progress.ChangeCurrentLevel(won);
        progress.CompleteCurrentLevel(MAX_STARS);
        progress.MoveCurrentLevelToCompleted();
    }
    progress.ChangeCurrentLevel(level);
    progress.SetMaxOpenedLevelId(level);
    // Levels count from 1, hence the shift: level 20 gives 19 / 20 + 1 = 1, and level 21 gives 20
    // / 20 + 1 = 2.
    progress.SetCurrentChapter((level - 1) / LEVELS_PER_CHAPTER + 1);
    for (const LessonLevel& lesson : LESSON_LEVELS) {
        // Strictly less, so the lessons of the asked level itself are left alone: at level 6,
        // those of levels 1 to 5 are marked, and the two of level 6 are not.
        if (lesson.level < level) {
            transaction.Tutorial().GetStage(lesson.lesson)->SetPassCount(lesson.passes);
        }
    }
    // The first chapter's close switches the visitors' coins on, with the first ones ready.
    if (level > LEVELS_PER_CHAPTER) {
        if (const Ref<profile::IHarvestingManager> harvest = DI::Get<profile::IHarvestingManager>()) {
            harvest->GetWritable(transaction)->SetEnable();
        }
    }
    if (pearls) {
        const Ref<profile::VirtualGoodsManager> goods = DI::Get<profile::VirtualGoodsManager>();
        profile::IVirtualGoodsManagerWritable writable = goods->GetWritable(transaction);
        // Increase takes a difference, not a total: with 50 pearls held and 80 asked for, it is
        // given 30.
        writable.Pearls().Increase(*pearls - goods->Pearls().Value());
    }
    answer["level"] = level;
}

}  // namespace ottra::drive
