#pragma once

#include "core/DI.h"
#include "editor/level/EditorLevelSaver.h"
#include "editor/level/EditorPopups.h"
#include "engine/scene/Component.h"

namespace ottra {
class QMButton;
class TextInput;
}  // namespace ottra

namespace ottra::editor::level {

/// Which level is edited, with its marks (modified, new, carrying chains), and the commands that talk to the level
/// server about it: previous, next, a typed number, save and clone.
class LevelPanel final : public Component {
public:
    static void Describe(Schema<LevelPanel>& schema);

    void Init();

    void OnLevelNumberValueChanged(const std::string& text);
    void OnLevelNextClick();
    void OnLevelPrevClick();
    void OnSaveClick();
    void OnCloneClick();

private:
    void OnDestroy() override;
    void OnUpdate();
    void OnCloneTo(std::optional<int> levelNumber);
    void CloneTo(int levelNumber);
    void ShowLoadError(const std::string& error);
    void ShowSaveError(bool isSuccess, const std::string& error);

    Ref<SceneObject> _modifyLevelIcon;
    Ref<QMButton> _prewButton;
    Ref<QMButton> _nextButton;
    Ref<QMButton> _saveButton;
    Ref<TextInput> _levelNumberinputField;
    Ref<SceneObject> _newLevelIcon;
    Ref<SceneObject> _levelChainIcon;
    Ref<Popup::MessagePopup> _messagePopup;
    Ref<Popup::CloneToPopup> _cloneToPopup;
    Ref<Popup::ConfirmPopup> _confirmPopup;
    DIVar<IEditorLevelSaver> _levelSaver;
    bool _isInit = false;
};

using ILevelPanel = LevelPanel;

}  // namespace ottra::editor::level
