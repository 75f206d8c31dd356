#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Event.h"
#include "base/Lifetime.h"
#include "core/DI.h"
#include "datacache/LevelLoader.h"
#include "editor/level/Document.h"

namespace ottra::editor::level {

/// Keeps the one level being edited, with the number it is stored under, and talks to the level server about it.
/// Lives for the process, so a play-test and a return to the editor find the level as it was left.
///
/// Every request raises `OnBeginLoading` when it is sent and `OnEndLoading` first thing when it is answered, also when
/// the server cannot be reached; in between the editor holds its input lock.
class EditorLevelSaver final : public Lifetime {
public:
    using dOnEditorLevelManagerSave = std::function<void(bool isSuccess, const std::string& error)>;
    using dOnEditorLevelManagerIsExist = std::function<void(bool isExist)>;

    EditorLevelSaver();

    ILevelEditor& Level() const { return *_level; }
    const std::shared_ptr<ILevelEditor>& LevelPtr() const { return _level; }
    int LevelNumber() const { return _levelNumber; }
    /// Changed since the last load or save.
    bool IsModifyLevel() const { return _isModifyLevel; }
    /// The server had no level under this number when it was loaded, and it has not been saved since.
    bool IsNewLevel() const { return _isEmptyLevel; }
    /// A load has answered at least once.
    bool IsHasLevel() const { return _isHasLevel; }

    /// Drops unsaved changes without asking. An unreachable server changes nothing. Any callback may be empty.
    void LoadLevel(int levelNumber, std::function<void()> clbk = nullptr);
    void SaveLevel(dOnEditorLevelManagerSave clbk);
    /// Writes the document under another number; the document keeps its own number and flags.
    void CloneTo(int levelNumber, dOnEditorLevelManagerSave clbk);
    /// True also when the server cannot be asked, so that a copy never overwrites without a question.
    void IsExistLevel(int levelNumber, dOnEditorLevelManagerIsExist clbk);

    /// After a load, a successful save and every change of the document.
    const Event<>& OnUpdate() const { return _onUpdate; }
    const Event<>& OnBeginLoading() const { return _onBeginLoading; }
    const Event<>& OnEndLoading() const { return _onEndLoading; }
    /// With the error's text, when a load or a check could not reach the server or had no answer it could read.
    const Event<const std::string&>& OnLoadFailed() const { return _onLoadFailed; }
    /// The text of the last load that failed; empty once a load has answered. It tells a panel that comes up after
    /// the editor's first load why no level is held.
    const std::string& LoadError() const { return _loadError; }

private:
    void OnModifyLevel();
    void Write(int levelNumber, const char* failure, std::function<void(bool, const std::string&)> onAnswer);

    DIVar<datacache::ILevelLoaderEditor> _levelLoader;
    int _levelNumber = 0;
    std::shared_ptr<ILevelEditor> _level = std::make_shared<ILevelEditor>();
    bool _isModifyLevel = false;
    bool _isEmptyLevel = false;
    bool _isHasLevel = false;
    Event<> _onUpdate;
    Event<> _onBeginLoading;
    Event<> _onEndLoading;
    Event<const std::string&> _onLoadFailed;
    std::string _loadError;
};

using IEditorLevelSaver = EditorLevelSaver;

}  // namespace ottra::editor::level
