/*
 * Checks the layout of a saved game and what happens when a damaged one is loaded. The fixture
 * deals a table and makes one move, so that the save holds a command, a used pile and an
 * attachment to look at. At walks down such a save by raw keys and indices, to read a tag or to
 * spoil one value. The refusal tests then load the result and compare the model with its state
 * before.
 */
#include <gmock/gmock.h>

#include <functional>
#include <random>

#include "support/LogCapture.h"
#include "support/TestTable.h"

namespace ottra::model {

namespace {

using test::TestTable;
using namespace testing;

// The save's layout, by the numbers that files hold.
constexpr int QUEUE = 0, CONTEXT = 1, VERSION = 2;
constexpr int FIELD = 0, TALON = 1, CARDS_RANDOMIZER = 7, VISIBLE_AREA = 8, QUEUE_OF_CHAINS = 10, CUSTOM_CONTEXT = 13;
constexpr int TYPE = 0, DATA = 1;

// Without named values this still accepts any int in braces, which lets Msg be read by the bare
// numbers of the layout.
enum class eKey {};

/// Follows keys of records and indices of arrays down to a record.
Msg<eKey> At(const Msg<>& root, std::initializer_list<int> path) {
    // An array is entered by index and a record by key, so one list of numbers can mix both. Each
    // step has to exist. The result must refer to the record inside root, as the caller's Set is
    // meant to change the save itself.
    Val value = root;
    for (const int step : path) {
        value = value.IsType(eNetValueType::NET_ARRAY) ? Val(*value.To<Arr>().GetNetValue(step))
                                                       : Val(*value.To<Msg<eKey>>().GetNetValue(eKey{step}));
    }
    return value.To<Msg<eKey>>();
}

class Saving : public Test {
protected:
    Saving() {
        _table.Add("2H", 300).AddBloodsucker(level::BloodsuckerBomb());
        _table.Add("8C", 0);
        _table.start.queueOfChains = QueueOfChains{1, 2};
        // After the tap on the 8C two undealt cards remain in the talon, and the tap is the first
        // command in the queue.
        _table.Deal("7H ? ?");
        _table.Tap("8C");
    }

    TestTable _table;
};

TEST_F(Saving, NamesCommandsAndStrategiesByTheirLastingTags) {
    const Msg<> save = _table.Model().Serialize();
    EXPECT_EQ(At(save, {QUEUE, 0, 0, 0}).GetString(eKey{TYPE}), "Ottra.Game.Model.ModelTriPeaks+ClickOnField");
    EXPECT_EQ(At(save, {CONTEXT, CARDS_RANDOMIZER, 0, 0}).GetString(eKey{TYPE}),
              "Ottra.Game.Model.ModelTriPeaks+GeneratedSaveStrategy");
    EXPECT_EQ(At(save, {CONTEXT, 11}).GetNetArray(eKey{0})->GetCount(), 13) << "The reserve's slots";
}

TEST_F(Saving, ARefusedSaveLeavesTheModelAsItWas) {
    struct Damage {
        std::initializer_list<int> path;
        int key;
        Val value;
        const char* report;
    };
    // Each entry spoils one value of a sound save. A null report means that the log is not checked
    // for it.
    const Damage damages[] = {
        {{}, VERSION, 2, nullptr},
        {{QUEUE, 0, 0, 0}, TYPE, "Stranger", "no class is registered as \"Stranger\""},
        {{CONTEXT, CARDS_RANDOMIZER, 0, 3}, TYPE, "Stranger", "no class is registered as \"Stranger\""},
        {{CONTEXT, TALON, 0, 0}, TYPE, eCard::_END, "no card is registered as _END"},
        {{CONTEXT, TALON, 0, 0}, TYPE, eCard::CAT, "not of the kind"},
        {{CONTEXT, FIELD, 1, 0, DATA, 4, 0, 0}, TYPE, eBloodsucker::_END, "no attachment is registered"},
        {{CONTEXT, FIELD}, 1, Arr(), "cards and rectangles differ"},
        {{CONTEXT, VISIBLE_AREA}, TYPE, level::eLevelMode::_END, "unknown strategy _END"},
        {{CONTEXT, QUEUE_OF_CHAINS}, 0, Msg<>(), ""},
        {{CONTEXT}, CUSTOM_CONTEXT, Msg<>(), "lacks its key 3"},
    };
    const Bytes earlier = _table.Model().Serialize().ToByteArray();
    // The draw makes the present state differ from the save about to be damaged, so a restore that
    // stopped halfway would be noticed.
    _table.Draw();
    const Bytes present = _table.Model().Serialize().ToByteArray();

    for (const Damage& damage : damages) {
        SCOPED_TRACE(&damage - damages);
        test::LogCapture log;
        // Read anew for each entry, so the damages do not add up.
        const Msg<> save = Msg<>::CreateBaseMessage(earlier).value();
        At(save, damage.path).Set(eKey{damage.key}, damage.value);

        EXPECT_FALSE(_table.Model().Turn_Restore(save));
        EXPECT_EQ(_table.Model().Serialize().ToByteArray(), present);
        if (damage.report) {
            EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr(damage.report)));
        }
    }
    _table.Undo();
    EXPECT_THAT(_table.Used(), ElementsAre("7H", "8C")) << "No refusal left a turn behind";
}

TEST_F(Saving, ASaveWithAnyByteChangedIsRefusedOrRestoredButNeverCrashes) {
    const Bytes sound = _table.Model().Serialize().ToByteArray();
    test::LogCapture log;
    std::mt19937 random(1);
    int refused = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        Bytes bytes = sound;
        const size_t place = random() % bytes.size();
        // Flips one bit; % binds tighter than <<, so the shift is 0 to 7.
        bytes[place] ^= 1 << random() % 8;
        const auto save = Msg<>::CreateBaseMessage(bytes);
        // Bytes that cannot be read and a save that the model turns down count alike.
        if (!save || !_table.Model().Turn_Restore(*save)) {
            ++refused;
            continue;
        }
        // An accepted save may hold an odd but valid state, so the restored game has to survive an
        // undo and a draw too.
        _table.Run(true);
        if (_table.Model().IsCanUndo()) {
            _table.Undo();
        }
        _table.Draw();
    }
    // Both outcomes have to occur, otherwise one of the two paths above would go untried.
    EXPECT_THAT(refused, AllOf(Gt(0), Lt(100)));
}

}  // namespace

}  // namespace ottra::model
