/*
 * Brings the editor scene up in one coroutine: it subscribes to the saver, waits for a level if
 * there is none, then hands the same level document to the table and most panels. Later loads only
 * toggle the input lock through the saver's events. The play button passes the edited level, its
 * number and the chosen boosts to the game's services and then leaves for the game scene.
 */
#include "editor/level/EditorMediator.h"

#include "core/loading/SceneLoader.h"
#include "datacache/LevelManager.h"
#include "editor/level/CardEditPanel.h"
#include "editor/level/CardsPanel.h"
#include "editor/level/EditorTable.h"
#include "editor/level/FieldGrid.h"
#include "editor/level/GroupEditPanel.h"
#include "editor/level/LevelPanel.h"
#include "editor/level/MainPanel.h"
#include "editor/level/TalonOrderEdidPanel.h"
#include "engine/schema/Schema.h"
#include "profile/managers/MetaCoins.h"
#include "ui/CameraFade.h"
#include "ui/InputLock.h"

namespace ottra::editor::level {

void EditorMediator::Describe(Schema<EditorMediator>&) {}

void EditorMediator::OnStart() {
    StartRoutine(StartSequence());
}

void EditorMediator::OnDestroy() {
    // With no saver to be had at teardown there is nothing to unsubscribe from.
    if (const Ref<IEditorLevelSaver>& saver = _editorLevelSaver.Value()) {
        saver->OnBeginLoading().Unsubscribe(this);
        saver->OnEndLoading().Unsubscribe(this);
    }
    // Covers a scene that goes away in the middle of a load: OnEndLoading is unsubscribed by then
    // and can't release the lock.
    InputLock::UnLockAll(INPUT_LOCK);
}

Routine EditorMediator::StartSequence() {
    // Subscribed before the first load, so that this load holds the input lock too.
    _editorLevelSaver->OnBeginLoading().Subscribe(this, &EditorMediator::OnBeginLoading);
    _editorLevelSaver->OnEndLoading().Subscribe(this, &EditorMediator::OnEndLoading);
    if (!_editorLevelSaver->IsHasLevel()) {
        bool isLoaded = false;
        _editorLevelSaver->LoadLevel(DEFAULT_EDITOR_LEVEL, Guard([&isLoaded] { isLoaded = true; }));
        // The flag lives in the suspended coroutine's frame, so the callback can set it by
        // reference. No panel is started until it does.
        co_await Until{[&isLoaded] { return isLoaded; }};
    }

    // Read after the wait, because before it the saver may hold no level.
    const std::shared_ptr<ILevelEditor>& level = _editorLevelSaver->LevelPtr();
    _editorTable->Init(level);
    _cardsPanel->Init(level);
    _levelPanel->Init();
    _cardEditPanel->Init(level);
    _mainPanel->Init(level);
    _mainPanel->OnClickPlayBtn().Subscribe(this, &EditorMediator::OnClickPlayBtn);
    _fieldGrid->Init(level);
    _talonOrderEdidPanel->Init(level);
    _groupEditPanel->Init(level, _editorTable.Value());
}

void EditorMediator::OnBeginLoading() {
    InputLock::LockAll(INPUT_LOCK, InputLock::eBackground::BACKGROUND_LOADING_ICON);
}

void EditorMediator::OnEndLoading() {
    InputLock::UnLockAll(INPUT_LOCK);
}

void EditorMediator::OnClickPlayBtn() {
    const IEditorLevelSaver& saver = *_editorLevelSaver;
    DI::Get<datacache::ILevelManagerEditor>()->SetForcedToLoad(saver.LevelPtr());
    // The editor's progress is kept apart from the profile, so it is changed without a transaction.
    const auto progress = _gameProgressManager->GetWritable({});
    progress.ChangeCurrentLevel(saver.LevelNumber());
    progress.UseBoosts(_editorLevelSettings->Boosts());
    // After the boosts: they count as spent.
    DI::Get<profile::IMetaCoinsGlobalContainer>()->StartNewLevel();
    // The scene load is left to the fade's callback, so all that the play-test needs has to be set
    // before this line.
    CameraFade::Inst()->FadeIn(FADE_SECONDS, [] { SceneLoader::Inst()->LoadScene(GAME_SCENE); });
}

}  // namespace ottra::editor::level
