#include "editor/level/EditorMediator.h"

#include "engine/schema/Schema.h"
#include "ui/InputLock.h"

namespace ottra::editor::level {

void EditorMediator::Describe(Schema<EditorMediator>&) {}

void EditorMediator::OnStart() {
    StartRoutine(StartSequence());
}

void EditorMediator::OnDestroy() {
    if (const Ref<IEditorLevelSaver>& saver = _editorLevelSaver.Value()) {
        saver->OnBeginLoading().Unsubscribe(this);
        saver->OnEndLoading().Unsubscribe(this);
    }
    InputLock::UnLockAll(INPUT_LOCK);
}

Routine EditorMediator::StartSequence() {
    _editorLevelSaver->OnBeginLoading().Subscribe(this, &EditorMediator::OnBeginLoading);
    _editorLevelSaver->OnEndLoading().Subscribe(this, &EditorMediator::OnEndLoading);
    if (!_editorLevelSaver->IsHasLevel()) {
        bool isLoaded = false;
        _editorLevelSaver->LoadLevel(DEFAULT_EDITOR_LEVEL, Guard([&isLoaded] { isLoaded = true; }));
        co_await Until{[&isLoaded] { return isLoaded; }};
    }
}

void EditorMediator::OnBeginLoading() {
    InputLock::LockAll(INPUT_LOCK, InputLock::eBackground::BACKGROUND_LOADING_ICON);
}

void EditorMediator::OnEndLoading() {
    InputLock::UnLockAll(INPUT_LOCK);
}

}  // namespace ottra::editor::level
