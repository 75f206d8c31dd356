/*
 * Loads the campaign's levels into one list and holds each against the rules that let it be drawn,
 * dealt and finished. Most tests read a level's own card list, where a later card lies over an
 * earlier one if their shapes intersect. Where the state after dealing matters, DealtField runs
 * the real model through its opening and hands back the field, and Feature can be asked of cards
 * from either source. The last test plays simulated games instead of reading cards.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <set>

#include "model/engine/Context.h"
#include "model/engine/hierarchy/CardIntersection.h"
#include "model/engine/table/Field.h"
#include "model/tripeaks/ModelTriPeaks.h"
#include "platform/Platform.h"
#include "sim/LevelSource.h"
#include "sim/Simulation.h"

// What every shipped level must be: inside the table's safe area, clearable, and, on the levels that teach a card,
// what that lesson points at.
namespace ottra::sim {
namespace {

using level::Card;
using level::eLevelMode;
using model::eBloodsucker;
using model::eCard;

// The bounds use the units of card positions, with x = 0 in the middle of the table. The vertical
// range is lopsided, so top and bottom are checked apart, while left and right share one check.
constexpr float SAFE_LEFT = -725;
constexpr float SAFE_RIGHT = 725;
constexpr float SAFE_BOTTOM = -250;
constexpr float SAFE_TOP = 350;
// The step in y from one stacked table to the next: table n has its origin at y = n * 1536.
constexpr float TABLE_HEIGHT = 1536;
constexpr float SLACK = 0.5;  // The layout script rounds positions.

/// A kind of card, or an attachment of any card.
struct Feature {
    // One of the two fields must be set, since IsOn reads the attachment whenever kind is empty.
    // If both are set, kind decides and the attachment is ignored.
    std::optional<eCard> kind;
    std::optional<eBloodsucker> attachment;

    bool IsOn(const Card& card) const {
        return kind ? card.Type() == *kind : std::ranges::any_of(card.Bloodsuckers(), [&](const auto& each) {
            return each.BloodsuckerType() == *attachment;
        });
    }
    // The same question for a card in play, whose attachments are held through pointers, unlike
    // those of the level's card above.
    bool IsOn(const model::ModelBase::Card& card) const {
        return kind ? card.CardType() == *kind
                    : std::ranges::any_of(card.Bloodsuckers().Bloodsuckers(),
                                          [&](const auto& each) { return each->BloodsuckerType() == *attachment; });
    }
};

// Turns a level's card into the shape the engine's own intersection test takes, so cover is judged
// here by the engine's geometry. Callers keep track of the cards themselves and pass a list index,
// or a plain 0 and 1, as the id.
model::CardHierarchy::Card Shape(const Card& card, int id) {
    return {id, card.PosX(), card.PosY(), card.SizeX(), card.SizeY(), card.Rot()};
}

/// The table a card lies on in a level of stacked tables; 0 in the other modes.
int TableOf(const level::Level& level, const Card& card) {
    // Rounds to the nearest table origin, so a card may lie up to half a table height to either
    // side of it. A card at y = 1700 gives 1.11 and so table 1, where its own y is 164; one at y =
    // -200 gives -0.13 and so table 0.
    return level.LevelMode() == eLevelMode::VIRTUAL_TABLE ? static_cast<int>(std::lround(card.PosY() / TABLE_HEIGHT))
                                                          : 0;
}

class ShippedLevelsTest : public testing::Test {
protected:
    // Members are built in the order they are declared: the platform supplies the data, _shipped
    // reads it, and _levels calls _shipped. Moving _levels up would make it use a member that is
    // not built yet.
    platform::Platform _platform;
    ShippedData _shipped{_platform.builtData};

    /// Every shipped level, the first at index 0.
    std::vector<std::shared_ptr<const level::Level>> _levels = [this] {
        std::vector<std::shared_ptr<const level::Level>> levels;
        // Numbers start at 1 and the first null ends the list, so a gap in the numbering would
        // hide the levels after it from these tests.
        while (auto next = _shipped.Level(static_cast<int>(levels.size()) + 1)) {
            levels.push_back(std::move(next));
        }
        return levels;
    }();

    /// The level's field right after its opening deal, as a first try would get it.
    model::ModelBase::CardList DealtField(const level::Level& level) const {
        const conf::ConfDifficultyLevel difficulty =
            _shipped.Conf()->Difficulty().GetDifficultyLevel(level.LevelNumber());
        // Seeding with the level's number gives the same deal on every run, so a failure can be
        // repeated.
        model::ModelTriPeaks model{std::mt19937(level.LevelNumber())};
        // The model takes a shared pointer but the level belongs to the caller, so the pointer
        // gets a deleter that does nothing. The level has to outlive the model, which ends with
        // this method.
        model.Turn_Init({
            .level = std::shared_ptr<const level::ILevel>(&level, [](const level::ILevel*) {}),
            .queueOfChains = _shipped.Conf()->Difficulty().MotherChain(),
            .karma = difficulty.WinKarmaMin,
            .maxEmptyChains = _shipped.Conf()->LevelGlobal().MaxEmptyChains(),
        });
        // Steps the model until it has nothing left to do, so that the field is read after the
        // deal has settled and not halfway through it.
        while (model.Exec()) {
        }
        return model.ModelContext().Field().AllCards();
    }
};

TEST_F(ShippedLevelsTest, EveryCardLiesInTheSafeAreaOfItsTable) {
    for (const auto& level : _levels) {
        const int number = level->LevelNumber();
        for (const auto& card : level->Cards()) {
            if (card->Type() == eCard::LOCK || card->Type() == eCard::CAT || card->Type() == eCard::LADDER) {
                continue;  // Drawn over the cards they hold, so they may reach past the edge.
            }
            const float turn = card->Rot() * std::numbers::pi_v<float> / 180;
            // Half the width and height of the upright box around the turned card. A card of 100
            // by 140 turned by 90 degrees gets a half width of 70 and a half height of 50; without
            // the turn they are 50 and 70.
            const float halfWidth =
                std::abs(card->SizeX() / 2 * std::cos(turn)) + std::abs(card->SizeY() / 2 * std::sin(turn));
            const float halfHeight =
                std::abs(card->SizeX() / 2 * std::sin(turn)) + std::abs(card->SizeY() / 2 * std::cos(turn));
            // Brings the height back to the card's own table, so that one pair of bounds serves
            // each table of a stack.
            const float y = card->PosY() - static_cast<float>(TableOf(*level, *card)) * TABLE_HEIGHT;
            EXPECT_GE(y - halfHeight, SAFE_BOTTOM - SLACK) << "level " << number << ", card at " << card->PosX();
            EXPECT_LE(y + halfHeight, SAFE_TOP + SLACK) << "level " << number << ", card at " << card->PosX();
            // A scrolling table runs on past the screen's side, so only its height is bounded.
            if (level->LevelMode() != eLevelMode::SCROLLING_TO_RIGHT) {
                EXPECT_LE(std::abs(card->PosX()) + halfWidth, SAFE_RIGHT + SLACK)
                    << "level " << number << ", card at " << card->PosX() << ", " << card->PosY();
            }
        }
    }
    // The check on the absolute x above covers both edges only while they mirror each other.
    static_assert(SAFE_LEFT == -SAFE_RIGHT);
}

// Checks what clearing depends on without playing: doves and letters in equal number, and for each
// cat exactly the clews it needs, none of them beneath it.
TEST_F(ShippedLevelsTest, EveryLevelCanBeCleared) {
    for (const auto& level : _levels) {
        const int number = level->LevelNumber();
        const auto& cards = level->Cards();
        const auto count = [&](eCard kind) {
            return std::ranges::count_if(cards, [&](const auto& card) { return card->Type() == kind; });
        };
        EXPECT_EQ(count(eCard::DOVE), count(eCard::LETTER)) << "level " << number << ": doves leave with letters";

        // Clews by the id of their cat. Looking up a cat without clews below adds an entry of 0,
        // which still passes the last loop because that cat is in the set.
        std::map<int, int> clews;
        for (const auto& card : cards) {
            for (const auto& attachment : card->Bloodsuckers()) {
                if (const auto* clew = attachment.template To<level::BloodsuckerCatClew>()) {
                    ++clews[clew->CatId];
                }
            }
        }
        std::set<int> cats;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (cards[i]->Type() != eCard::CAT) {
                continue;
            }
            const int cat = cards[i]->Cat().CatId();
            EXPECT_TRUE(cats.insert(cat).second) << "level " << number << ": two cats " << cat;
            EXPECT_EQ(clews[cat], cards[i]->Cat().NeededClewsCount()) << "level " << number << ", cat " << cat;
            // Only cards listed before the cat can lie under it, so the scan stops at i. A clew
            // held down by the very cat that waits for it would leave both stuck.
            for (std::size_t below = 0; below < i; ++below) {
                const bool isOwnClew = std::ranges::any_of(cards[below]->Bloodsuckers(), [&](const auto& each) {
                    const auto* clew = each.template To<level::BloodsuckerCatClew>();
                    return clew != nullptr && clew->CatId == cat;
                });
                EXPECT_FALSE(isOwnClew && model::CardHierarchy::CardIntersection::IsIntersect(Shape(*cards[below], 0),
                                                                                              Shape(*cards[i], 1)))
                    << "level " << number << ": a clew lies under its own cat " << cat;
            }
        }
        // The counts above start from the cats, so a clew whose id belongs to no cat would go
        // unnoticed without this loop.
        for (const auto& [cat, needed] : clews) {
            EXPECT_TRUE(cats.contains(cat)) << "level " << number << ": clews for no cat " << cat;
        }
    }
}

// The view climbs to the next table once the ladder is uncovered, and never comes back: a ladder must be the last
// card of its table to go, so everything else on that table lies over it, directly or through other cards.
TEST_F(ShippedLevelsTest, EveryLowerTableHoldsALadderUnderAllItsCards) {
    int lowerTables = 0;
    for (const auto& level : _levels) {
        const int number = level->LevelNumber();
        if (level->LevelMode() != eLevelMode::VIRTUAL_TABLE) {
            continue;
        }
        const auto& cards = level->Cards();
        std::vector<model::CardHierarchy::Card> shapes;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            shapes.push_back(Shape(*cards[i], static_cast<int>(i)));
        }
        int topTable = 0;
        for (const auto& card : cards) {
            topTable = std::max(topTable, TableOf(*level, *card));
        }
        // The topmost table is left out, as there is nothing to climb to from it: with topTable 2,
        // tables 0 and 1 need a ladder.
        for (int table = 0; table < topTable; ++table) {
            bool hasLadder = false;
            for (std::size_t ladder = 0; ladder < cards.size(); ++ladder) {
                if (cards[ladder]->Type() != eCard::LADDER || TableOf(*level, *cards[ladder]) != table) {
                    continue;
                }
                // Each ladder is checked on its own, so two on one table cannot pass: with ladders
                // at 3 and 7, the walk from 7 only goes up and never reaches 3.
                hasLadder = true;
                // Walk upwards through cover from the ladder.
                std::set<std::size_t> over{ladder};
                // One pass in list order is enough, because every card that could lie beneath
                // upper has been decided before it. If card 1 covers ladder 0 and card 2 covers
                // only card 1, card 2 joins through card 1.
                for (std::size_t upper = ladder + 1; upper < cards.size(); ++upper) {
                    for (const std::size_t lower : over) {
                        if (model::CardHierarchy::CardIntersection::IsIntersect(shapes[lower], shapes[upper])) {
                            over.insert(upper);
                            // A single covered card is enough, and leaving here also ends the walk
                            // over the set that has just grown.
                            break;
                        }
                    }
                }
                for (std::size_t other = 0; other < cards.size(); ++other) {
                    EXPECT_TRUE(TableOf(*level, *cards[other]) != table || over.contains(other))
                        << "level " << number << ": card " << other << " of table " << table
                        << " does not lie over the ladder " << ladder;
                }
            }
            EXPECT_TRUE(hasLadder) << "level " << number << ": table " << table << " has no ladder";
            ++lowerTables;
        }
    }
    // The other checks sit inside the loops, so without this one a campaign with no stacked tables
    // would pass unseen.
    EXPECT_GT(lowerTables, 10) << "the campaign stacks tables in many levels";
}

// Each lesson shows its card for the first time, face up where the player must tap it, and the card then recurs.
TEST_F(ShippedLevelsTest, EachSpecialCardFirstAppearsOnItsLesson) {
    struct Lesson {
        int level;
        const char* what;
        Feature feature;
        bool mustLieFaceUp;
    };
    const auto kind = [](eCard type) { return Feature{.kind = type}; };
    const auto attachment = [](eBloodsucker type) { return Feature{.attachment = type}; };
    const Lesson lessons[] = {
        {15, "leaves", attachment(eBloodsucker::LEAVES), true},
        {22, "a dove", kind(eCard::DOVE), true},
        {22, "a letter", kind(eCard::LETTER), false},
        {53, "a changing card", kind(eCard::CHANGE_NOMINAL), true},
        {73, "a lock", kind(eCard::LOCK), false},
        {93, "a bomb", attachment(eBloodsucker::BOMB), true},
        {108, "a double card", kind(eCard::DOUBLE_NOMINAL), true},
        {128, "a ladder", kind(eCard::LADDER), false},
        {169, "a cat", kind(eCard::CAT), false},
        {169, "a clew", attachment(eBloodsucker::CAT_CLEW), true},
    };
    for (const Lesson& lesson : lessons) {
        int first = 0;
        int uses = 0;
        for (const auto& level : _levels) {
            const int number = level->LevelNumber();
            if (std::ranges::any_of(level->Cards(), [&](const auto& card) { return lesson.feature.IsOn(*card); })) {
                // Levels come in rising order, so the first hit is the lowest number, and 0 can
                // mean not seen yet. A level adds one use however many such cards it holds.
                first = first == 0 ? number : first;
                ++uses;
            }
        }
        EXPECT_EQ(first, lesson.level) << lesson.what;
        EXPECT_GT(uses, 3) << lesson.what << " should recur after its lesson";
    }

    // Level numbers start at 1 and the list at 0. If the campaign is too short, at() throws
    // instead of reading past the end.
    const auto levelOf = [&](int number) { return _levels.at(number - 1); };
    // Scrolling is a mode of the level and not a card, so it cannot stand in the lesson list and
    // its first appearance is checked here.
    EXPECT_EQ(levelOf(33)->LevelMode(), eLevelMode::SCROLLING_TO_RIGHT);
    for (int number = 1; number < 33; ++number) {
        EXPECT_NE(levelOf(number)->LevelMode(), eLevelMode::SCROLLING_TO_RIGHT) << "level " << number;
    }
    // The view anchors on its first move, which a table starting right at the window's rest would skip.
    constexpr float RESTING_LEFT = -625.8f;
    for (const auto& level : _levels) {
        if (level->LevelMode() == eLevelMode::SCROLLING_TO_RIGHT) {
            // Finds the leftmost card by its centre; the level must hold at least one card. A
            // leftmost centre at -625 is 0.8 from the rest and fails, while -627 is 1.2 away and
            // passes.
            const float left =
                std::ranges::min(level->Cards(), {}, [](const auto& card) { return card->PosX(); })->PosX();
            EXPECT_GT(std::abs(left - RESTING_LEFT), 1) << "level " << level->LevelNumber();
        }
    }
    EXPECT_TRUE(std::ranges::any_of(levelOf(22)->Cards(), [](const auto& card) {
        return card->Type() == eCard::LETTER && card->Letter().IsBack();
    })) << "the dove lesson's letter must be turned over to be noticed";

    for (const Lesson& lesson : lessons) {
        if (!lesson.mustLieFaceUp) {
            continue;
        }
        // The level is dealt first because the question is how the model's cards lie when the
        // player gets the table, not how the level lists them.
        const model::ModelBase::CardList field = DealtField(*levelOf(lesson.level));
        EXPECT_TRUE(
            std::ranges::any_of(field, [&](const auto& card) { return lesson.feature.IsOn(*card) && !card->IsBack(); }))
            << lesson.what << " must lie face up once level " << lesson.level << " is dealt";
    }
}

TEST_F(ShippedLevelsTest, TheGiftCardsAndEveryTableModeRecur) {
    for (const eCard gift : {eCard::WILD, eCard::GOLDEN, eCard::CARDS_TO_TALON, eCard::QUEST_ITEM}) {
        EXPECT_GT(std::ranges::count_if(_levels,
                                        [&](const auto& level) {
                                            return std::ranges::any_of(
                                                level->Cards(), [&](const auto& card) { return card->Type() == gift; });
                                        }),
                  3)
            << static_cast<int>(gift);
    }
    for (const eLevelMode mode : {eLevelMode::NORMAL, eLevelMode::SCROLLING_TO_RIGHT, eLevelMode::VIRTUAL_TABLE}) {
        EXPECT_GT(std::ranges::count_if(_levels, [&](const auto& level) { return level->LevelMode() == mode; }), 3)
            << static_cast<int>(mode);
    }
}

TEST_F(ShippedLevelsTest, EveryQuestItemIsFoundOnceAndInItsOrder) {
    std::vector<model::eQuestItem> found;
    for (const auto& level : _levels) {
        // Items are gathered by level number and then by place in the card list, so two in one
        // level count in list order.
        for (const auto& card : level->Cards()) {
            if (card->Type() == eCard::QUEST_ITEM) {
                found.push_back(card->Quest().Item());
            }
        }
    }
    std::vector<model::eQuestItem> all;
    // Casting from 0 up to _END relies on the enum running without gaps. Comparing the whole lists
    // then catches a missing item, a repeated one and a wrong order alike.
    for (int item = 0; item < static_cast<int>(model::eQuestItem::_END); ++item) {
        all.push_back(static_cast<model::eQuestItem>(item));
    }
    EXPECT_EQ(found, all);
}

TEST_F(ShippedLevelsTest, TheFirstTwoLevelsCannotBeLost) {
    const Simulation simulation(_shipped.Conf(), {.games = 100});
    for (const int number : {1, 2}) {
        // A single loss among the 100 games fails this. It is a sample of play and not a proof
        // over every possible deal.
        EXPECT_EQ(simulation.Play(*_levels.at(number - 1)).WinRate(), 1) << "level " << number;
    }
}

}  // namespace
}  // namespace ottra::sim
