/*
 * Plays seeded random games on shipped levels, checking the table after each finished turn and
 * that equal seeds give equal saves. PlayRandomly picks the moves, Run executes them, and
 * ExpectSoundTable compares the cards in their places with the count that CountedModel keeps from
 * events. For each seed the game is played twice straight through and once in a model replaced
 * after every turn, and the three lists of saves must match byte for byte.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "base/Lifetime.h"
#include "level/Level.h"
#include "model/engine/Context.h"
#include "model/engine/hierarchy/Manager.h"
#include "model/engine/table/Field.h"
#include "model/engine/table/Talon.h"
#include "model/engine/table/VisibleArea.h"
#include "model/special/AddCardSettings.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/ModelTriPeaks.h"
#include "support/LogCapture.h"

namespace ottra::model {
namespace {

using namespace testing;

/// Shipped levels that between them hold every kind of card, every attachment, every lock type and every mode.
constexpr int LEVELS[] = {100, 168, 174, 186, 239, 240};

struct OneSuccessChain final : IAddCardSettings {
    int SuccessChainsCount() const override { return 1; }
};

// The path is relative, so the tests must run from the directory that holds data. A file that does
// not open leaves the text empty, and the caller reports a null level as a failure.
std::shared_ptr<level::Level> ShippedLevel(int number) {
    std::ifstream file(fmt::format("data/levels/{}.json", number));
    std::stringstream text;
    text << file.rdbuf();
    return level::ParseLevel(number, text.str());
}

// Seeds 1 and 2 give karma -3 and 2, so a run covers both signs. The fields must stay in the order
// in which LevelStart declares them, as designated initializers require.
LevelStart StartFor(std::shared_ptr<const level::ILevel> level, uint32_t seed) {
    return {
        .level = std::move(level),
        .queueOfChains = QueueOfChains{2, 4, 0, 3, 1, 5},
        .karma = seed % 2 == 0 ? 2 : -3,
        .maxEmptyChains = 2,
        .undoIncChainProbability = 0.5f,
        .goldenCards = {eCardFace::_7},
        .goldenCardsToGenerate = 2,
        .addCardsSettings = std::make_shared<OneSuccessChain>(),
        .boostsSettings = {.BoostCutRestoreCardsCoef = 0.5f,
                           .BoostWindRestoreCardsCoef = 0.5f,
                           .BoostWildAdditionalCardsProbabilities = {{1, 0.5f}, {2, 0.5f}}},
    };
}

/// A model whose cards are counted as the events create and destroy them.
class CountedModel final : public Lifetime {
public:
    explicit CountedModel(uint32_t seed) : model(std::mt19937(seed)) {}

    /// From now on, counts against the cards that the table holds.
    void StartCounting() {
        // Starts from what the table holds at this moment, so cards placed earlier, as by a
        // restore, need no event.
        cardsBorn = CardsInPlaces(model.ModelContext());
        // The handlers capture this object, so it has to stay at its address; PlayRandomly moves
        // the pointer to it, not the object.
        const auto& events = model.Events();
        events.OnCardCreate.Subscribe(this, [this] { ++cardsBorn; });
        events.OnAddWindMillCardToTalon.Subscribe(this, [this] { ++cardsBorn; });
        events.OnFlyBoostWildCardOnTheField.Subscribe(this, [this] { ++cardsBorn; });
        events.OnCardDestroy.Subscribe(this, [this] { --cardsBorn; });
    }

    // Removed cards count as well, since a card leaves the count when it is destroyed, not when it
    // is taken off the table. The places must match those that ExpectSoundTable visits.
    static int CardsInPlaces(const ModelBase::Context& table) {
        return static_cast<int>(table.Field().AllCards().size() + table.Talon().TalonCards().size() +
                                table.Talon().UsedCards().size() + table.GoldCardsContainer().Cards().size() +
                                table.RemovedCardContainer().Cards().size());
    }

    ModelTriPeaks model;
    int cardsBorn = 0;
};

// Takes the answer of the call that set the turn up, so a refused turn executes nothing and gives
// false. The step limit turns an endless turn into a failure instead of a hang.
bool Run(ModelTriPeaks& model, bool isSetUp) {
    int steps = 0;
    while (isSetUp && model.Exec()) {
        if (++steps > 100000) {
            ADD_FAILURE() << "A turn that never ends";
            return false;
        }
    }
    return isSetUp;
}

bool IsUnknown(const ModelBase::Card& card) {
    const std::vector<eCardFace> faces = card.CardFaces();
    return std::ranges::find(faces, eCardFace::UNKNOWN) != faces.end();
}

/// What must hold between any two turns.
void ExpectSoundTable(const CountedModel& counted) {
    const ModelBase::Context& table = counted.model.ModelContext();
    // One set serves all the places, so an id that cannot be inserted has been met before, in
    // whichever place.
    std::set<int> ids;
    const auto place = [&ids](const ModelBase::CardList& cards, const char* where) {
        for (const auto& card : cards) {
            EXPECT_TRUE(ids.insert(card->Id()).second) << "card " << card->Id() << " lies twice, once in " << where;
        }
    };
    place(table.Field().AllCards(), "the field");
    place(table.Talon().TalonCards(), "the talon");
    place(table.Talon().UsedCards(), "the used pile");
    place(table.GoldCardsContainer().Cards(), "the reserve");
    for (const auto& removed : table.RemovedCardContainer().Cards()) {
        EXPECT_TRUE(ids.insert(removed.card->Id()).second) << "card " << removed.card->Id() << " removed twice";
    }
    EXPECT_EQ(static_cast<int>(ids.size()), counted.cardsBorn) << "cards appeared or vanished unannounced";
    std::set<int> fieldIds, hierarchyIds;
    for (const auto& card : table.Field().AllCards()) {
        fieldIds.insert(card->Id());
    }
    for (const auto& card : table.Field().Hierarchy().GetAllCards()) {
        hierarchyIds.insert(card.Id());
    }
    EXPECT_EQ(fieldIds, hierarchyIds) << "the field and its layers hold other cards";

    for (const auto& card : table.Field().AllCards()) {
        EXPECT_FALSE(card->IsCanTurnOver() && table.VisibleArea().IsCardCanTurnOver(*card))
            << "card " << card->Id() << " is free and in view but stays face down";
        // A face-down card may still lack a face, so the check is for the open ones.
        if (!card->IsBack()) {
            EXPECT_FALSE(IsUnknown(*card)) << "face-up card " << card->Id() << " has no face";
        }
    }
    for (const auto& card : table.Talon().UsedCards()) {
        EXPECT_FALSE(IsUnknown(*card)) << "used card " << card->Id() << " has no face";
    }
}

/// Plays one game of random taps, undos and purchases, with boosts before the first move. With `isReloading` the
/// game moves to a fresh model, restored from a save, after every turn. Answers the save after each turn.
std::vector<Bytes> PlayRandomly(int levelNumber, uint32_t seed, bool isReloading) {
    const std::shared_ptr<level::Level> level = ShippedLevel(levelNumber);
    if (!level) {
        ADD_FAILURE() << "level " << levelNumber << " does not read";
        return {};
    }
    const LevelStart start = StartFor(level, seed);
    // Chooses the moves apart from the model's own generator. The choices also depend on the
    // tables met, so two games stay alike as long as their tables do.
    std::mt19937 choices(seed);
    auto counted = std::make_unique<CountedModel>(seed);
    // Counting starts before the deal, so each dealt card has to be announced by an event.
    counted->StartCounting();
    counted->model.Turn_Init(start);
    Run(counted->model, true);

    std::vector<Bytes> saves;
    const auto endTurn = [&] {
        ExpectSoundTable(*counted);
        Bytes bytes = counted->model.Serialize().ToByteArray();
        if (isReloading) {
            // The seed differs, so the restored game can be expected to match the others if its
            // random state comes from the save, not from the constructor.
            auto restored = std::make_unique<CountedModel>(seed + 1);
            const std::optional<Msg<>> save = Msg<>::CreateBaseMessage(bytes);
            EXPECT_TRUE(save && Run(restored->model, restored->model.Turn_Restore(*save, start.addCardsSettings)));
            EXPECT_EQ(restored->model.Serialize().ToByteArray(), bytes) << "save, restore and save differ";
            restored->StartCounting();
            // The old model dies here, so pointers and references into it must be fetched again
            // after endTurn.
            counted = std::move(restored);
        }
        saves.push_back(std::move(bytes));
    };
    endTurn();

    // Boosts come before the first recorded move, as in the game. Odd seeds use all three, even ones none.
    if (seed % 2 == 1) {
        ModelTriPeaks* model = &counted->model;
        EXPECT_TRUE(Run(*model, model->Turn_UseBoostWindMill()));
        endTurn();
        model = &counted->model;
        EXPECT_TRUE(Run(*model, model->Turn_UseBootCut()));
        endTurn();
        model = &counted->model;
        EXPECT_TRUE(Run(*model, model->Turn_UseBoostWildCards()));
        endTurn();
    }

    for (int turn = 0; turn < 100 && !counted->model.ModelContext().Field().AllCards().empty(); ++turn) {
        ModelTriPeaks& model = counted->model;
        const ModelBase::Context& table = model.ModelContext();
        const ModelBase::CardList field = table.Field().AllCards();
        const ModelBase::CardList reserve = table.GoldCardsContainer().Cards();
        bool isSetUp = false;
        // Of twenty values, one undoes, one adds cards, one adds a wild card, two tap the reserve,
        // four tap the talon and eleven tap the field.
        const uint32_t action = choices() % 20;
        switch (action) {
            // Asks first because CreateUndo logs a warning when there is nothing to undo, and the
            // test rejects such warnings.
            case 0: isSetUp = model.IsCanUndo() && model.CreateUndo(); break;
            case 1: isSetUp = model.Turn_AddCardsToTalon(static_cast<int>(choices() % 3)); break;
            case 2: isSetUp = model.Turn_AddWildCardToTalon(); break;
            case 3:
            case 4:
                if (!reserve.empty()) {
                    isSetUp = model.Turn_ClickOnGoldCard(reserve[choices() % reserve.size()]->Id());
                }
                break;
            default:
                if (action < 9) {
                    isSetUp = model.Turn_ClickOnTalon();
                } else {
                    // Mostly cards that can be played, sometimes any that a player sees. A face-down card with
                    // nothing on it lies out of view.
                    const ModelBase::CardList playable = ModelTriPeaks::PlayableCards(table);
                    ModelBase::CardList seen = field;
                    std::erase_if(seen, [&table](const ModelBase::CardPtr& card) {
                        return card->IsBack() && !table.Field().Hierarchy().IsCardsAboveExist(card->Id());
                    });
                    // Falls back to the cards in sight when none can be played; 19 takes them
                    // regardless, so refused taps can occur too.
                    const ModelBase::CardList& from = playable.empty() || action == 19 ? seen : playable;
                    isSetUp = !from.empty() && model.Turn_ClickOnField(from[choices() % from.size()]->Id());
                }
        }
        // A refused turn gives no save and does not end the game.
        if (Run(model, isSetUp)) {
            endTurn();
        }
        // Sees failures of the whole running test, so after one in an earlier game a later game
        // stops after its first round.
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "level " << levelNumber << ", seed " << seed << ", turn " << turn;
            break;
        }
    }
    return saves;
}

class RandomPlay : public TestWithParam<int> {};

TEST_P(RandomPlay, KeepsTheTableSoundAndPlaysOnAlikeWhenRestoredAfterEveryTurn) {
    // A chain pushed past the talon by undos warns.
    const test::LogCapture log;
    for (const uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        const std::vector<Bytes> kept = PlayRandomly(GetParam(), seed, false);
        EXPECT_EQ(PlayRandomly(GetParam(), seed, false), kept) << "the same seed played otherwise";
        EXPECT_EQ(PlayRandomly(GetParam(), seed, true), kept) << "a restored model played otherwise";
        // Guards against games that stopped early, since three empty lists would match too.
        EXPECT_GT(kept.size(), 10u);
    }
    for (const std::string& warning : log.Warnings()) {
        EXPECT_THAT(warning, HasSubstr("QueueOfChains.AddCardToTalon"));
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, RandomPlay, ValuesIn(LEVELS));

}  // namespace
}  // namespace ottra::model
