// Random games on tables that hold every kind of card and attachment, in each of the three modes. Between turns it
// checks what must hold whatever the player does.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "model/engine/cards/Bloodsucker.h"
#include "support/LogCapture.h"
#include "support/TestTable.h"

namespace ottra::model {
namespace {

using level::eLevelMode;
using test::TestTable;
using testing::ElementsAre;
using testing::StartsWith;

// The number of steps after the opening boost; a step may run two turns, a move and its undo.
constexpr int TURNS = 60;

/// Three rows, each lower one a layer higher and covering the one above, in which every kind of card lies once.
void AddPeaks(TestTable& table, float x0, float y0) {
    // The three rows have 4 + 5 + 6 = 15 places and take the kinds in this order, starting anew at
    // each call. The first row is thus NORMAL, CHANGE_NOMINAL, GOLDEN and CAT, and the open row
    // ends in WILD and three NORMAL cards.
    const eCard kinds[] = {eCard::NORMAL,         eCard::CHANGE_NOMINAL, eCard::GOLDEN, eCard::CAT,
                           eCard::DOUBLE_NOMINAL, eCard::LOCK,           eCard::NORMAL, eCard::DOVE,
                           eCard::CARDS_TO_TALON, eCard::QUEST_ITEM,     eCard::LETTER, eCard::WILD,
                           eCard::NORMAL,         eCard::NORMAL,         eCard::NORMAL, eCard::NORMAL};
    int next = 0;
    for (int row = 0; row < 3; ++row) {
        const int columns = 4 + row;
        for (int column = 0; column < columns; ++column) {
            // Centres the row on x0: four columns lie at -210, -70, 70 and 210, six reach from
            // -350 to 350.
            const float x = x0 + (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * 140;
            const float y = y0 + 150 - static_cast<float>(row) * 110;
            const eCard kind = kinds[next++ % std::size(kinds)];
            // The minus sign lays a card face down and the question mark leaves its face to be
            // dealt, so only the third row starts with open cards.
            level::Card& card = kind == eCard::NORMAL ? table.Add(row == 2 ? "?" : "-?", x, y) : table.Add(kind, x, y);
            // A level card accepts the settings of any kind, so all of them are set on each card
            // instead of switching on the kind.
            card.Normal().SetIsBack(row < 2);
            card.CangeNominal().SetIsBack(row < 2);
            card.Golden().SetIsBack(true);
            card.Golden().SetFace(eCardFace::_7);
            card.Cat().SetCatId(1);
            // Matches the two clews with id 1 that are attached at the end of this function.
            card.Cat().SetNeededClewsCount(2);
            card.ToTalon().SetCardsCount(2);
            card.Lock().SetAreaWidth(150);
            card.Lock().SetAreaHeight(100);
            card.Lock().SetAreaYOffset(120);
        }
    }
    // Attachments on the open row.
    const auto& cards = table.Level().Cards();
    // Counts back from the end, so these are the cards just added: the three NORMAL ones and, for
    // the second clew, the WILD. Anything else added to the part, such as a ladder, has to come
    // after this call.
    cards[cards.size() - 1]->AddBloodsucker(level::BloodsuckerBomb(8));
    cards[cards.size() - 2]->AddBloodsucker(level::BloodsuckerCatClew(1));
    cards[cards.size() - 3]->AddBloodsucker(level::BloodsuckerLeaves());
    cards[cards.size() - 4]->AddBloodsucker(level::BloodsuckerCatClew(1));
}

// Repeats the peaks three times in the direction that the mode moves: 1450 apart to the right,
// 1536 apart upwards with a ladder for each part, or 450 apart around the middle, where
// neighbouring parts overlap.
void BuildLevel(TestTable& table, eLevelMode mode) {
    table.Level().SetLevelMode(mode);
    for (int part = 0; part < 3; ++part) {
        switch (mode) {
            case eLevelMode::SCROLLING_TO_RIGHT: AddPeaks(table, static_cast<float>(part) * 1450, 0); break;
            case eLevelMode::VIRTUAL_TABLE:
                AddPeaks(table, 0, static_cast<float>(part) * 1536);
                table.Add(eCard::LADDER, 500, static_cast<float>(part) * 1536 + 200);
                break;
            default: AddPeaks(table, static_cast<float>(part - 1) * 450, 0); break;
        }
    }
    table.start.queueOfChains = QueueOfChains{3, 2, 4, 1, 3};
    table.start.maxEmptyChains = 2;
    table.start.undoIncChainProbability = 0.5f;
    table.SetSuccessChains(1);
}

/// How many cards the events say exist.
int CardsAnnounced(const TestTable::Names& events) {
    int count = 0;
    for (const std::string& event : events) {
        // An event without arguments has no space; find then returns npos and substr keeps the
        // whole name.
        const std::string name = event.substr(0, event.find(' '));
        if (name == "CardCreate" || name == "AddWindMillCardToTalon" || name == "FlyBoostWildCardOnTheField") {
            ++count;
        } else if (name == "CardDestroy") {
            --count;
        }
    }
    return count;
}

// Loads a save into a new model and saves that again. The model starts from seed 99, which no game
// here uses, so a value drawn from its own generator instead of read from the save could show up
// as a difference. The settings for added cards are handed over separately.
Bytes SaveAfterRestore(const Bytes& saved, const TestTable& table) {
    ModelTriPeaks restored(std::mt19937(99));
    EXPECT_TRUE(restored.Turn_Restore(Msg<>::CreateBaseMessage(saved).value(), table.start.addCardsSettings));
    // Turn_Restore queues work; Exec is called until it returns false so that the second save is
    // taken from a model at rest.
    while (restored.Exec()) {
    }
    return restored.Serialize().ToByteArray();
}

// Checks a table between turns, when no command is half done. Cards may lie in five places: the
// field, the talon, the used pile, the reserve and the container of removed cards. Their sum has
// to equal what the events have announced since the deal.
void CheckTable(const TestTable& table, int cardsAnnounced) {
    const auto& context = table.Context();
    std::multiset<int> ids;
    int cards = 0;
    const auto count = [&](const ModelBase::CardList& list) {
        for (const auto& card : list) {
            ++cards;
            ids.insert(card->Id());
            for (const auto& attachment : card->Bloodsuckers().Bloodsuckers()) {
                // Attachments draw their ids from the same numbers as cards, so they take part in
                // the check for duplicates.
                ids.insert(attachment->Id());
            }
        }
    };
    count(context.Field().AllCards());
    count(context.Talon().TalonCards());
    count(context.Talon().UsedCards());
    count(context.GoldCardsContainer().Cards());
    for (const auto& removed : context.RemovedCardContainer().Cards()) {
        // Wraps the single card in a list so that the same counting serves it.
        count({removed.card});
    }
    EXPECT_EQ(cards, cardsAnnounced) << "Every card lies in one place";
    // The set drops repeats and the multiset keeps them: ids 3, 3 and 5 would give 2 against 3.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << "Ids are unique";

    std::set<int> fieldIds, rectangleIds;
    for (const auto& card : context.Field().AllCards()) {
        fieldIds.insert(card->Id());
        // A turn must not end with a card in the window that could still be turned over; cards
        // outside the window may wait.
        EXPECT_FALSE(card->IsCanTurnOver() && context.VisibleArea().IsCardCanTurnOver(*card))
            << TestTable::NameOf(*card) << " was left face down";
        // An open card needs a real face, so one that could still be given a random face has to
        // lie face down.
        EXPECT_TRUE(card->IsBack() || !card->IsCanBeRandomized()) << TestTable::NameOf(*card) << " is open undealt";
    }
    for (const auto& rectangle : context.Field().Hierarchy().GetAllCards()) {
        rectangleIds.insert(rectangle.Id());
    }
    // The field's list and the layer hierarchy are kept side by side; a card added to or removed
    // from just one of them shows here.
    EXPECT_EQ(fieldIds, rectangleIds);
    for (const auto& card : context.Talon().UsedCards()) {
        EXPECT_FALSE(card->IsCanBeRandomized())
            << "The used pile holds an undealt card: " << testing::PrintToString(table.Used());
    }
}

void CheckTurn(const TestTable::Names& events) {
    // One opening event and five closing ones. ASSERT leaves this function at once on a shorter
    // list, which would not reach back the five events read below.
    ASSERT_GE(events.size(), 6u);
    EXPECT_THAT(events.front(), StartsWith("TurnStart"));
    EXPECT_EQ(std::ranges::count_if(events, [](const std::string& event) { return event.starts_with("TurnStart"); }),
              1);
    std::vector<std::string> closing;
    for (auto event = events.end() - 5; event != events.end(); ++event) {
        closing.push_back(event->substr(0, event->find(' ')));
    }
    // Compares names without arguments, since the numbers differ from turn to turn but the closing
    // order does not.
    EXPECT_THAT(closing, ElementsAre("DoveChangeState", "UpdateLaddersCountInVisibleArea", "GameState", "TurnEnd",
                                     "UpdateTalonState"));
}

/// What an undo puts back: where each card lies, the order of the piles, each field card's rectangle and face-down
/// flag, and the window. Field and layer order it leaves, and so does this.
std::vector<std::string> Places(const TestTable& table) {
    const auto& context = table.Context();
    std::vector<std::string> places;
    for (const auto& card : context.Field().AllCards()) {
        const auto rectangle = context.Field().Hierarchy().GetCard(card->Id());
        places.push_back(fmt::format("field {} {} at ({},{},{}) {}x{}", card->Id(), card->IsBack() ? "down" : "up",
                                     rectangle->X(), rectangle->Y(), rectangle->Angle(), rectangle->Width(),
                                     rectangle->Height()));
    }
    // A returned card may take another position in the field's list, so the field lines are
    // sorted. The piles below keep their order, because there it decides which card comes next.
    std::ranges::sort(places);
    const auto pile = [&places](const char* name, const ModelBase::CardList& cards) {
        std::string ids = name;
        for (const auto& card : cards) {
            ids += fmt::format(" {}", card->Id());
        }
        places.push_back(ids);
    };
    pile("talon", context.Talon().TalonCards());
    pile("used", context.Talon().UsedCards());
    // Collects the bare cards from the container's entries so that pile can print them like the
    // others.
    ModelBase::CardList removed;
    for (const auto& entry : context.RemovedCardContainer().Cards()) {
        removed.push_back(entry.card);
    }
    pile("removed", removed);
    places.push_back(
        fmt::format("window ({},{})", context.VisibleArea().Position().x, context.VisibleArea().Position().y));
    return places;
}

struct Game {
    TestTable::Names events;  ///< Of the whole game.
    Bytes lastSave;
};

/// One game of random moves. Boosts only come before the first move that can be undone, as the level flow has it.
Game Play(eLevelMode mode, uint32_t seed, bool isReloadEveryTurn) {
    // The same seed feeds the table and, separately, the choice of moves, so a seed fixes the
    // whole game.
    TestTable table(seed);
    BuildLevel(table, mode);
    std::mt19937 random(seed);
    Game game;
    // The argument is evaluated first, so the command is already set up when Run carries it out.
    // Every check of a turn happens here, which is why the moves below all go through it.
    const auto turn = [&](bool isSetUp) {
        table.Run(isSetUp);
        CheckTurn(table.Events());
        // The events are gathered over the whole game because CardsAnnounced needs every creation
        // since the deal, not just those of this turn.
        game.events.insert(game.events.end(), table.Events().begin(), table.Events().end());
        CheckTable(table, CardsAnnounced(game.events));

        const Bytes saved = table.Model().Serialize().ToByteArray();
        EXPECT_EQ(SaveAfterRestore(saved, table), saved) << "Save, load, save";
        if (isReloadEveryTurn) {
            // Play goes on with the reloaded model, so anything lost by the save can affect the
            // later turns.
            table.Reload();
            EXPECT_EQ(table.Model().Serialize().ToByteArray(), saved);
        }
    };

    table.Deal("? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ?");
    CheckTurn(table.Events());
    game.events = table.Events();
    CheckTable(table, CardsAnnounced(game.events));

    // One opening boost at most; in one case out of four the game starts without any.
    switch (random() % 4) {
        case 0: turn(table.Model().Turn_UseBootCut()); break;
        case 1: turn(table.Model().Turn_UseBoostWindMill(random() % 2 ? std::optional(2) : std::nullopt)); break;
        case 2: turn(table.Model().Turn_UseBoostWildCards()); break;
        default: break;
    }

    for (int step = 0; step < TURNS; ++step) {
        // The view lets the player tap only what the window shows.
        const auto field = table.Context().VisibleArea().VisibleCards();
        const auto& reserve = table.Context().GoldCardsContainer().Cards();
        // The branches share out 0 to 99, and a branch whose condition fails passes its roll on to
        // the next that accepts it. A roll of 60 with an empty reserve, for example, becomes an
        // undo, or adds cards to the talon if there is nothing to undo.
        const unsigned roll = random() % 100;
        if (roll < 14 && !field.empty()) {
            // A move and straight away its undo.
            const auto before = Places(table);
            // A tap that cannot take its card adds nothing to undo. Without comparing the depth,
            // CreateUndo would then take back an earlier move and the table could not match what
            // was noted before.
            const int depth = table.Model().UndoDepth();
            // An odd roll draws from the talon, an even one taps a random visible card.
            turn(roll % 2 ? table.Model().Turn_ClickOnTalon()
                          : table.Model().Turn_ClickOnField(field[random() % field.size()]->Id()));
            if (table.Model().UndoDepth() > depth) {
                turn(table.Model().CreateUndo());
                EXPECT_EQ(Places(table), before) << "An undo puts the table back";
            }
        } else if (roll < 55 && !field.empty()) {
            turn(table.Model().Turn_ClickOnField(field[random() % field.size()]->Id()));
        } else if (roll < 62 && !reserve.empty()) {
            turn(table.Model().Turn_ClickOnGoldCard(reserve[random() % reserve.size()]->Id()));
        } else if (roll < 72 && table.Model().IsCanUndo()) {
            turn(table.Model().CreateUndo());
        } else if (roll < 75) {
            // Adds 0 to 3 cards, so the empty addition is tried as well.
            turn(table.Model().Turn_AddCardsToTalon(static_cast<int>(random() % 4)));
        } else if (roll < 77) {
            turn(table.Model().Turn_AddWildCardToTalon());
        } else if (roll < 79) {
            turn(table.Model().Turn_TutorialFindCardForNextUse());
        } else {
            turn(table.Model().Turn_ClickOnTalon());
        }
        // Stops at the first failing step, as later ones would mostly repeat the same damage. The
        // table still holds the events of the step's last turn, which are added to the report.
        if (testing::Test::HasFailure()) {
            std::string turnEvents;
            for (const std::string& event : table.Events()) {
                turnEvents += event + "\n";
            }
            ADD_FAILURE() << "after step " << step << ", the turn's events:\n" << turnEvents;
            break;
        }
    }
    game.lastSave = table.Model().Serialize().ToByteArray();
    return game;
}

class RandomPlay : public testing::TestWithParam<eLevelMode> {};

TEST_P(RandomPlay, KeepsTheTableWholeAndPlaysAlikeFromEqualSeeds) {
    for (const uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        const test::LogCapture log;
        const Game first = Play(GetParam(), seed, false);
        const Game second = Play(GetParam(), seed, false);
        // Stops at the first difference or at the end of the shorter list. Both iterators at their
        // ends therefore mean equal lengths and equal events.
        const auto differ = std::ranges::mismatch(first.events, second.events);
        EXPECT_TRUE(differ.in1 == first.events.end() && differ.in2 == second.events.end())
            << "The games part at event " << (differ.in1 - first.events.begin()) << ": "
            << (differ.in1 != first.events.end() ? *differ.in1 : "") << " | "
            << (differ.in2 != second.events.end() ? *differ.in2 : "");
        // Equal events could still hide a difference in state, so the saves are compared byte for
        // byte.
        EXPECT_EQ(first.lastSave, second.lastSave);
        for (const std::string& warning : log.Warnings()) {
            // Draws with nothing carried over push the plan's chain past the talon; only that may be reported.
            EXPECT_THAT(warning, testing::HasSubstr("AddCardToTalon"));
        }
        // Keeps a failure from being buried under the output of the next seed.
        if (testing::Test::HasFailure()) {
            break;
        }
    }
}

TEST_P(RandomPlay, PlaysTheSameWhenRestoredAfterEveryTurn) {
    for (const uint32_t seed : {5u}) {
        SCOPED_TRACE(seed);
        const test::LogCapture log;
        const Game straight = Play(GetParam(), seed, false);
        // Plays the same moves but replaces the model's state from its save after each turn
        // following the deal. An equal final save means that no turn relied on something the save
        // leaves out.
        const Game reloaded = Play(GetParam(), seed, true);
        EXPECT_EQ(straight.lastSave, reloaded.lastSave);
        if (testing::Test::HasFailure()) {
            break;
        }
    }
}

// The mode's name becomes part of the test's name. GoogleTest demands that such names are unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryMode, RandomPlay,
                         testing::Values(eLevelMode::NORMAL, eLevelMode::SCROLLING_TO_RIGHT, eLevelMode::VIRTUAL_TABLE),
                         [](const auto& info) { return std::string(ToString(info.param)); });

}  // namespace
}  // namespace ottra::model
