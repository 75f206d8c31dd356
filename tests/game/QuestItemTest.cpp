/*
 * Checks how a found quest item stops a turn in the middle. Taking the 8C uncovers the item, and
 * the inventory manager's lock holds the turn while its popup comes up. The wrapper's own input
 * lock is lifted for as long as the popup needs taps and returns for the rest of the turn.
 */
#include <gmock/gmock.h>

#include "FlowTest.h"
#include "game/IModelLocker.h"
#include "game/managers/IGameInventoryManager.h"
#include "ui/InputLock.h"
#include "windows/level/FindQuestItemWindow.h"

namespace ottra::game::test {
namespace {

/// A quest item under the 8C, which the first tap uncovers; the 9D stays.
class QuestItemTest : public FlowTest {
protected:
    QuestItemTest() {
        _table.Add(model::eCard::QUEST_ITEM, -300);
        _table.Add("8C", -300, 60);
        _table.Add("9D", 300);
        _table.Deal("7H KC");
        StartLevel();
        EXPECT_TRUE(RunUntilPlayable());
    }

    // Null while there is no popup, so it also serves as the check that none came.
    static Ref<windows::FindQuestItemWindow> Popup() {
        const Ref<SceneObject> popup = SceneObject::Find("FindQuestItemWindow");
        return popup ? popup->GetComponent<windows::FindQuestItemWindow>() : nullptr;
    }
};

TEST_F(QuestItemTest, TheFoundItemHoldsTheTurnUntilItsPopupIsClosedAndTheRestOfTheTurnStaysLocked) {
    Tap("8C");
    EXPECT_TRUE(_wrapper->IsBusy());
    EXPECT_TRUE(InputLock::IsGuiLockWith(IGameInventoryManager::LOCKER));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Popup()); }, 3));
    // With the popup left open, time alone must not end the turn.
    RunFrames(30);
    EXPECT_TRUE(_wrapper->IsBusy());
    EXPECT_FALSE(InputLock::IsGuiLockWith(IViewModelWrapper::LOCKER)) << "The popup takes taps";

    Popup()->OnCloseClick();
    EXPECT_TRUE(InputLock::IsGuiLockWith(IViewModelWrapper::LOCKER)) << "Nothing may be bought before the turn ends";
    EXPECT_FALSE(_wrapper->Locker().IsLock());
    ASSERT_TRUE(RunUntil([this] { return !_wrapper->IsBusy(); }, 3));
    EXPECT_FALSE(InputLock::IsGuiLockWith(IViewModelWrapper::LOCKER));
    EXPECT_THAT(Field(), testing::ElementsAre("9D"));

    // Undone and taken again, it is not announced a second time.
    ASSERT_TRUE(_wrapper->Undo());
    RunFrames(2);
    Tap("8C");
    // Two more frames would not prove much; 120 give a second popup ample time to appear.
    RunFrames(120);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(_wrapper->IsBusy());
}

}  // namespace
}  // namespace ottra::game::test
