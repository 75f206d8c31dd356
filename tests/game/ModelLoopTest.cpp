/*
 * Checks how the wrapper runs a turn of the model and when it lets go of it. A tap starts a turn,
 * the handlers of its events may take a lock by id, and the turn with its input lock ends only
 * when no id is held. The other tests cover undo with no history, the bindings that live as long
 * as the scene, and the saved level, which the wrapper writes and GameDataSaver reads from the
 * same file.
 */
#include <gmock/gmock.h>

#include "FlowTest.h"
#include "crypto/Aes.h"
#include "game/GameDataSaver.h"
#include "game/IGameMenuBtn.h"
#include "game/IModelLocker.h"
#include "platform/Platform.h"
#include "support/LogCapture.h"
#include "ui/InputLock.h"
#include "windows/level/LevelMenuWindow.h"

namespace ottra::game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ids are held as in a set and not counted: two Locks of "CardController" are undone by one
// Unlock, and only "BOMB" keeps the locker locked after it. Unlocking an id that is not held does
// nothing.
TEST(ModelLocker, AnIdIsHeldOnceHoweverOftenItIsTaken) {
    ModelLocker locker;
    locker.Unlock("CardController");
    EXPECT_FALSE(locker.IsLock());
    locker.Lock("CardController");
    locker.Lock("CardController");
    locker.Lock("BOMB");
    locker.Unlock("CardController");
    EXPECT_TRUE(locker.IsLock()) << "Another holder";
    locker.Unlock("BOMB");
    EXPECT_FALSE(locker.IsLock());
}

class ModelLoopTest : public FlowTest {
protected:
    // The level is already playable when a test body begins. ASSERT can't be used in a
    // constructor, so a failed start is reported here but does not stop the test.
    ModelLoopTest() {
        _table.Add("8C", -300);
        _table.Add("9D", 0);
        _table.Add("5H", 300);
        _table.Deal("7H KC 2D");
        StartLevel();
        EXPECT_TRUE(RunUntilPlayable());
        // Subscribed after the start, so `_completed` counts only the turns that a test plays.
        _wrapper->OnSimulationCompleteDebug().Subscribe(this, [this] { ++_completed; });
    }

    int _completed = 0;
};

// Nobody takes a lock here, so the turn has nothing to wait for and no frame has to run.
TEST_F(ModelLoopTest, ATurnWithoutAnimationsEndsWithinTheCall) {
    Tap("8C");
    EXPECT_FALSE(_wrapper->IsBusy());
    EXPECT_EQ(_completed, 1);
    EXPECT_TRUE(InputLock::IsGuiEnabled());
    EXPECT_THAT(Field(), ElementsAre("9D", "5H"));
}

TEST_F(ModelLoopTest, AnAnimationHoldsTheTurnAndTheInputUntilItsLockIsFree) {
    int moves = 0;
    // The handler runs inside the turn, so the lock is there before the turn could end. It stands
    // in for a card view that locks while its card flies.
    _wrapper->Events().OnCardMove.Subscribe(this, [&] {
        ++moves;
        _wrapper->Locker().Lock("CardController");
    });
    Tap("8C");
    EXPECT_TRUE(_wrapper->IsBusy());
    EXPECT_TRUE(InputLock::IsGuiLockWith(IViewModelWrapper::LOCKER));
    Tap("9D");  // Refused while the turn runs.
    RunFrames(3);
    EXPECT_EQ(_completed, 0);

    _wrapper->Locker().Unlock("CardController");
    // The turn gets one frame to notice that the last lock is gone.
    RunFrames(1);
    EXPECT_FALSE(_wrapper->IsBusy());
    EXPECT_EQ(_completed, 1);
    EXPECT_TRUE(InputLock::IsGuiEnabled());
    // One move and a 9D still on the field show that the second tap was dropped and not kept for
    // later.
    EXPECT_EQ(moves, 1);
    EXPECT_THAT(Field(), ElementsAre("9D", "5H"));
}

// No card was played yet, so Undo returns false and must not start a turn either.
TEST_F(ModelLoopTest, NothingToUndoChangesNothing) {
    EXPECT_FALSE(_wrapper->Undo());
    EXPECT_EQ(_completed, 0);
}

TEST_F(ModelLoopTest, TheSceneBindsTheModelsLockAndRegistryUntilItIsLeftThroughTheMenu) {
    EXPECT_EQ(DI::Get<IModelLocker>().Get(), &_wrapper->Locker());
    EXPECT_EQ(DI::Get<model::IEventManager>().Get(), &_wrapper->EventManager());
    const int attempts = _profiles.Profile().Difficulty().GetLevelAttempt(1);
    const int coins = _coins.Coins().Value();
    Tap("8C");

    DI::Get<IGameMenuBtn>()->OnClickMe();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(SceneObject::Find("LevelMenuWindow")); }, 3));
    // The same wait follows for the next window: each is found as soon as it exists, but is
    // clicked only after a second.
    RunSeconds(1);  // Until it has opened.
    SceneObject::Find("LevelMenuWindow")->GetComponent<windows::LevelMenuWindow>()->OnExitClick();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(SceneObject::Find("QuitLevelWindow")); }, 3));
    RunSeconds(1);
    SceneObject::Find("QuitLevelWindow")->GetComponent<windows::QuitLevelWindow>()->OnYesClick();
    ASSERT_TRUE(RunUntil([this] { return _engine.Scenes().Active().Name() == "Map"; }));

    // Leaving the scene must take its bindings along, or later callers would get the model of a
    // level that is gone.
    EXPECT_FALSE(DI::Get<IModelLocker>());
    EXPECT_FALSE(DI::Get<IViewModelWrapper>());
    EXPECT_FALSE(DI::Get<IGameMediator>());
    // Leaving writes nothing: the attempt counted at the start stays, and so do the coins of the card.
    EXPECT_EQ(_profiles.Profile().Difficulty().GetLevelAttempt(1), attempts);
    // The 8C paid its 5 when it was taken, so leaving has nothing to add or take back.
    EXPECT_EQ(_coins.Coins().Value(), coins + 5);
}

TEST_F(ModelLoopTest, TheSavedLevelComesBackAndADamagedOneIsNone) {
    ottra::test::LogCapture log;
    GameDataSaver saver;
    EXPECT_FALSE(saver.Load()) << "No file";
    EXPECT_THAT(log.Warnings(), IsEmpty());

    Tap("8C");
    _wrapper->Save();
    // Played after the save, so a load that works has to bring the 9D back to the field.
    Tap("9D");
    ASSERT_TRUE(_wrapper->Load());
    RunFrames(1);
    EXPECT_THAT(Field(), ElementsAre("9D", "5H"));

    auto& files = platform::Current().files;
    Bytes bytes = *files.Read(GameDataSaver::FILE_NAME);
    // One changed bit at the end is enough to make the decryption fail, which gives the first of
    // the two warnings.
    bytes.back() ^= 1;
    ASSERT_TRUE(files.Write(GameDataSaver::FILE_NAME, bytes));
    EXPECT_FALSE(saver.Load());
    // Five bytes encrypted with the right key do decrypt, so this file gets as far as the length
    // check and gives the second warning.
    const Bytes oneBlock = Misc::Crypto::AES::EncryptBinary(Bytes(5, 7), GameDataSaver::Key());
    ASSERT_TRUE(files.Write(GameDataSaver::FILE_NAME, oneBlock));
    EXPECT_FALSE(saver.Load());
    EXPECT_THAT(log.Warnings(), ElementsAre(testing::EndsWith("Error. Incorrect decrypt data"),
                                            testing::EndsWith("Error. Incorrect data len")));

    _wrapper->Clear();
    EXPECT_FALSE(files.Exists(GameDataSaver::FILE_NAME));
    EXPECT_FALSE(saver.Load());
}

}  // namespace
}  // namespace ottra::game::test
