/*
 * Moves the edited level between memory and the level server and tracks whether it has unsaved
 * changes. Requests go out through the loader and finish in callbacks, which update the flags,
 * raise the events and then call the caller back. SaveLevel and CloneTo share Write and differ in
 * what they do with the answer. The number is 0 until a load has answered, so a load belongs
 * before a save.
 */
#include "editor/level/EditorLevelSaver.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "base/Log.h"

namespace ottra::editor::level {

EditorLevelSaver::EditorLevelSaver() {
    _level->OnModify().Subscribe(this, [this] { OnModifyLevel(); });
    _level->OnLevelChainsChange().Subscribe(this, [this] { OnModifyLevel(); });
}

void EditorLevelSaver::LoadLevel(int levelNumber, std::function<void()> clbk) {
    _onBeginLoading.Raise();
    const auto onLoad = [this, levelNumber, clbk](bool isEmpty, const Json* json) {
        _onEndLoading.Raise();
        if (isEmpty) {
            _level->ResetToDefault(levelNumber);
        } else {
            // A structure that the level format cannot hold is a level that is not there.
            try {
                _level->Deserialize(levelNumber, *json);
            } catch (const std::exception& error) {
                Log::Error("Level {} cannot be read: {}", levelNumber, error.what());
                // The reset also clears away whatever was read before the failure, and from here
                // the level counts as empty.
                _level->ResetToDefault(levelNumber);
                isEmpty = true;
            }
        }
        _levelNumber = levelNumber;
        _isHasLevel = true;
        _loadError.clear();
        // The flags are set after the level is filled, so a change reported during the filling
        // does not leave a loaded level marked as modified. A default level does count as
        // modified, since the server does not hold it yet.
        _isModifyLevel = isEmpty;
        _isEmptyLevel = isEmpty;
        _onUpdate.Raise();
        if (clbk) {
            clbk();
        }
    };
    const auto onError = [this, levelNumber, clbk](const std::string& error) {
        _onEndLoading.Raise();
        Log::Error("Error while level loading. Level: {} Error: {}", levelNumber, error);
        // The level, its number and its flags stay as they were; only the error text changes. The
        // callback still runs, so it cannot take its call as a sign of success.
        _loadError = error;
        _onLoadFailed.Raise(error);
        if (clbk) {
            clbk();
        }
    };
    _levelLoader->Load(levelNumber, Guard(onLoad), Guard(onError));
}

void EditorLevelSaver::SaveLevel(dOnEditorLevelManagerSave clbk) {
    Write(_levelNumber, "saving", [this, clbk](bool isSuccess, const std::string& error) {
        // A failed save leaves the flags alone, so the changes still count as unsaved.
        if (isSuccess) {
            _isModifyLevel = false;
            _isEmptyLevel = false;
            _onUpdate.Raise();
        }
        if (clbk) {
            clbk(isSuccess, error);
        }
    });
}

void EditorLevelSaver::CloneTo(int levelNumber, dOnEditorLevelManagerSave clbk) {
    Write(levelNumber, "cloning", [clbk](bool isSuccess, const std::string& error) {
        if (clbk) {
            clbk(isSuccess, error);
        }
    });
}

void EditorLevelSaver::IsExistLevel(int levelNumber, dOnEditorLevelManagerIsExist clbk) {
    _onBeginLoading.Raise();
    const auto onLoad = [this, clbk](bool isEmpty, const Json*) {
        _onEndLoading.Raise();
        if (clbk) {
            // The loader reports emptiness, so the answer is turned round: an empty slot means
            // that no level exists.
            clbk(!isEmpty);
        }
    };
    const auto onError = [this, levelNumber, clbk](const std::string& error) {
        _onEndLoading.Raise();
        Log::Error("Error while level checking. Level: {} Error: {}", levelNumber, error);
        _onLoadFailed.Raise(error);
        if (clbk) {
            clbk(true);
        }
    };
    _levelLoader->Load(levelNumber, Guard(onLoad), Guard(onError));
}

void EditorLevelSaver::OnModifyLevel() {
    _isModifyLevel = true;
    _onUpdate.Raise();
}

void EditorLevelSaver::Write(int levelNumber, const char* failure,
                             std::function<void(bool, const std::string&)> onAnswer) {
    _onBeginLoading.Raise();
    const int editedNumber = _levelNumber;
    // The document is serialized when the request is sent, so a later change is not part of what
    // is written.
    _levelLoader->Write(levelNumber, _level->Serialize(),
                        Guard([this, editedNumber, failure, onAnswer](bool isSuccess, const std::string& error) {
                            _onEndLoading.Raise();
                            if (!isSuccess) {
                                Log::Error("Error while level {}. Level: {} Error: {}", failure, editedNumber, error);
                            }
                            onAnswer(isSuccess, error);
                        }));
}

}  // namespace ottra::editor::level
