/*
 * Checks the behaviour that popups have in common: they open in turn, keep the arguments they were
 * given, answer once and close. The exits are a table of how to open a popup, what to tap and
 * which answer to expect, and one parameterised test walks through it by index. Two cases stand
 * apart: a popup created without a callback, and the error popup, which stays open after
 * answering.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/text/Label.h"
#include "windows/PopupTest.h"
#include "windows/level/FindQuestItemWindow.h"
#include "windows/level/LevelMenuWindow.h"
#include "windows/start/BuyBoostWindow.h"
#include "windows/system/MenuWindow.h"
#include "windows/system/NoticeWindows.h"
#include "windows/system/ProgressWindows.h"
#include "windows/system/SocialWindows.h"

namespace ottra::windows::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupPatternTest : public PopupTest {};

TEST_F(PopupPatternTest, TwoPopupsCreatedTogetherOpenInTurnEachWithTheArgumentsItWasGiven) {
    int pearls = 3;
    ConfirmEndLevelWindow::Create(pearls, Note<ConfirmEndLevelWindow::eResult>());
    // Changing the variable between the calls shows that the first popup keeps its 3 and does not
    // read the later 9.
    pearls = 9;
    ConfirmEndLevelWindow::Create(pearls, Note<ConfirmEndLevelWindow::eResult>());
    // Creating a popup only requests it; none is open until frames have run.
    EXPECT_THAT(OpenPopups(), IsEmpty());

    Settle();
    EXPECT_THAT(OpenPopups(), ElementsAre("ConfirmEndLevelWindow", "ConfirmEndLevelWindow"));
    // The later popup lies on top, so its 9 is read first and the 3 appears once it has closed.
    EXPECT_EQ(TextOnTop("Pearls/Amount"), "9");
    TapOnTop("Yes");
    Settle();
    EXPECT_EQ(TextOnTop("Pearls/Amount"), "3");
    TapOnTop("No");
    Settle();
    EXPECT_THAT(_answers, ElementsAre("YES", "NO"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

/// Each way out of a popup closes it with its answer; "Escape" is the back key, which does what the backdrop does.
struct Exit {
    // Receives the running test, since the table outlives each single test and cannot hold its
    // callbacks.
    std::function<void(PopupTest&)> open;
    std::string tap;
    std::string answer;
};

// The parameter is an index into `Exits()`.
class PopupExitTest : public PopupTest, public testing::WithParamInterface<int> {};

// Fits popups whose `Create` takes nothing but the callback; those with further arguments need a
// lambda of their own in the table.
template <class Popup>
auto Opener() {
    return [](PopupTest& test) { Popup::Create(test.Note<typename Popup::eResult>()); };
}

// Built on the first call and kept, so references into it stay valid.
const std::vector<Exit>& Exits() {
    static const std::vector<Exit> exits = {
        {Opener<QuitLevelWindow>(), "Yes", "YES"},
        {Opener<QuitLevelWindow>(), "Escape", "NO"},
        {Opener<LevelMenuWindow>(), "Exit", "EXIT"},
        {Opener<LevelMenuWindow>(), "Close", "CLOSE"},
        {Opener<MenuWindow>(), "Shop", "SHOP"},
        {Opener<MenuWindow>(), "Escape", "EXIT"},
        {Opener<FacebookConnectWindow>(), "Ok", "CONNECT"},
        {Opener<FacebookConnectWindow>(), "Escape", "CANCEL"},
        {[](PopupTest& test) { BuyBoostWindow::Create(model::eBoost::CUT, 5, test.Note<BuyBoostWindow::eResult>()); },
         "Buy", "BUY"},
        {[](PopupTest& test) { SyncGameWindow::Create({1, 2, 3, 4}, test.Note<SyncGameWindow::eResult>()); },
         "Cloud/Use", "USE_CLOUD"},
        {[](PopupTest& test) { SyncGameWindow::Create({1, 2, 3, 4}, test.Note<SyncGameWindow::eResult>()); }, "Escape",
         "USE_DEVICE"},
        {[](PopupTest& test) { BombBlowHintWindow::Create(test.NoteClosed()); }, "Escape", "closed"},
        {[](PopupTest& test) { FindQuestItemWindow::Create(model::eQuestItem::ITEM_3, test.NoteClosed()); }, "Escape",
         "closed"},
        {[](PopupTest& test) { GDPRWindow::Create(test.NoteClosed()); }, "Escape", "closed"},
    };
    return exits;
}

TEST_P(PopupExitTest, AnswersOnceAndCloses) {
    const Exit& exit = Exits()[GetParam()];
    exit.open(*this);
    Settle();
    // "Escape" stands for a key and is not looked up as an object in the popup.
    if (exit.tap == "Escape") {
        PressKey("Escape");
    } else {
        TapOnTop(exit.tap);
    }
    Settle();
    // Matching the whole list also catches a popup that answers twice.
    EXPECT_THAT(_answers, ElementsAre(exit.answer));
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

// The range follows the size of the table, so a new row is tested without further changes.
INSTANTIATE_TEST_SUITE_P(Each, PopupExitTest, testing::Range(0, static_cast<int>(Exits().size())));

TEST_F(PopupPatternTest, APopupWithoutACallbackOnlyCloses) {
    // The null callback must be skipped while the popup still closes.
    QuitLevelWindow::Create(nullptr);
    Settle();
    TapOnTop("Yes");
    Settle();
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(PopupPatternTest, TheErrorPopupAnswersEveryPressAndStaysOpen) {
    ErrorWindow::Create("Lost at sea", NoteClosed());
    Settle();
    EXPECT_EQ(TextOnTop("Message"), "Lost at sea");
    TapOnTop("Ok");
    PressKey("Escape");
    Settle();
    // One answer comes from the button and one from the back key.
    EXPECT_THAT(_answers, ElementsAre("closed", "closed"));
    EXPECT_THAT(OpenPopups(), ElementsAre("ErrorWindow"));
}

}  // namespace
}  // namespace ottra::windows::test
