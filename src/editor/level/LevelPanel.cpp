/*
 * Shows the state of the level saver and turns clicks and typed numbers into calls on it. The
 * panel keeps no copy of the level: OnUpdate reads the number and the marks from the saver each
 * time the saver reports a change. Loads report failure through the saver's event, while save and
 * clone report through a callback, and both end in the message popup. Init must run once the saver
 * is available, and OnDestroy takes back its subscriptions.
 */
#include "editor/level/LevelPanel.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "editor/level/TextFields.h"
#include "engine/schema/Schema.h"
#include "engine/widgets/TextInput.h"
#include "ui/buttons/QMButton.h"

namespace ottra::editor::level {

// The strings are names of their own, separate from the members: renaming a member leaves them as
// they are, odd spellings included.
void LevelPanel::Describe(Schema<LevelPanel>& schema) {
    schema.Required("modifyLevelIcon", &LevelPanel::_modifyLevelIcon);
    schema.Required("prewButton", &LevelPanel::_prewButton);
    schema.Required("nextButton", &LevelPanel::_nextButton);
    schema.Required("saveButton", &LevelPanel::_saveButton);
    schema.Required("levelNumberinputField", &LevelPanel::_levelNumberinputField);
    schema.Required("newLevelIcon", &LevelPanel::_newLevelIcon);
    schema.Required("levelChainIcon", &LevelPanel::_levelChainIcon);
    schema.Required("messagePopup", &LevelPanel::_messagePopup);
    schema.Required("cloneToPopup", &LevelPanel::_cloneToPopup);
    schema.Required("confirmPopup", &LevelPanel::_confirmPopup);
    schema.Handler("OnLevelNumberValueChanged", &LevelPanel::OnLevelNumberValueChanged);
    schema.Handler("OnLevelNextClick", &LevelPanel::OnLevelNextClick);
    schema.Handler("OnLevelPrevClick", &LevelPanel::OnLevelPrevClick);
    schema.Handler("OnSaveClick", &LevelPanel::OnSaveClick);
    schema.Handler("OnCloneClick", &LevelPanel::OnCloneClick);
}

void LevelPanel::Init() {
    // Tells OnDestroy that there are subscriptions to end; a panel destroyed before Init has none.
    _isInit = true;
    _levelSaver->OnUpdate().Subscribe(this, &LevelPanel::OnUpdate);
    _levelSaver->OnLoadFailed().Subscribe(this, &LevelPanel::ShowLoadError);
    // The subscription brings only later changes, so the present state is drawn by hand.
    OnUpdate();
    // The editor's first load is over before the panel comes up: when it failed, say so now.
    if (!_levelSaver->IsHasLevel() && !_levelSaver->LoadError().empty()) {
        ShowLoadError(_levelSaver->LoadError());
    }
}

void LevelPanel::OnDestroy() {
    // Takes the saver through Value() and tests it, because at tear-down there may be none to
    // unsubscribe from.
    if (const Ref<IEditorLevelSaver>& saver = _levelSaver.Value(); saver && _isInit) {
        saver->OnUpdate().Unsubscribe(this);
        saver->OnLoadFailed().Unsubscribe(this);
    }
}

void LevelPanel::OnUpdate() {
    const IEditorLevelSaver& saver = *_levelSaver;
    _levelNumberinputField->SetText(fields::Show(saver.LevelNumber()));
    // Level 1 is the lowest that the previous button can reach, so the button goes away there.
    // OnLevelPrevClick relies on this and does no check of its own.
    _prewButton->SetActive(saver.LevelNumber() > 1);
    _modifyLevelIcon->SetActive(saver.IsModifyLevel());
    _saveButton->SetActive(saver.IsModifyLevel());
    _newLevelIcon->SetActive(saver.IsNewLevel());
    _levelChainIcon->SetActive(saver.Level().LevelChains() != nullptr);
}

void LevelPanel::OnLevelNumberValueChanged(const std::string& text) {
    const std::optional<int> number = fields::ParseInt(text);
    if (!number) {
        // Puts the current number back, so the field does not go on showing text that names no
        // level.
        _levelNumberinputField->SetText(fields::Show(_levelSaver->LevelNumber()));
        Log::Error("Incorrect text value");
        return;
    }
    // Entering the number of the level already open does nothing, which spares it a second load.
    if (*number != _levelSaver->LevelNumber()) {
        _levelSaver->LoadLevel(*number);
    }
}

void LevelPanel::OnLevelNextClick() {
    _levelSaver->LoadLevel(_levelSaver->LevelNumber() + 1);
}

void LevelPanel::OnLevelPrevClick() {
    _levelSaver->LoadLevel(_levelSaver->LevelNumber() - 1);
}

void LevelPanel::OnSaveClick() {
    // A successful save brings up no message; ShowSaveError speaks only on failure.
    _levelSaver->SaveLevel(
        Guard([this](bool isSuccess, const std::string& error) { ShowSaveError(isSuccess, error); }));
}

void LevelPanel::OnCloneClick() {
    _cloneToPopup->Create(Guard([this](std::optional<int> levelNumber) { OnCloneTo(levelNumber); }));
}

// Asks before overwriting. With level 5 open, 5 is refused with a message; 7 is cloned to at once
// when no level 7 exists, and otherwise only after the user confirms. No number means there is
// nothing to clone to.
void LevelPanel::OnCloneTo(std::optional<int> levelNumber) {
    if (!levelNumber) {
        return;
    }
    const int number = *levelNumber;
    if (number == _levelSaver->LevelNumber()) {
        _messagePopup->Create(true, "Incorrect level number");
        return;
    }
    // The answers come through callbacks, which may run after this method has returned, so they
    // capture the number by value.
    _levelSaver->IsExistLevel(
        number, Guard([this, number](bool isExist) {
            if (!isExist) {
                CloneTo(number);
                return;
            }
            _confirmPopup->Create(
                fmt::format("Level {} is already exist\nIf you press confirm level will be rewritten forever", number),
                Guard([this, number](bool isConfirmed) {
                    if (isConfirmed) {
                        CloneTo(number);
                    }
                }));
        }));
}

void LevelPanel::CloneTo(int levelNumber) {
    _levelSaver->CloneTo(levelNumber,
                         Guard([this](bool isSuccess, const std::string& error) { ShowSaveError(isSuccess, error); }));
}

void LevelPanel::ShowLoadError(const std::string& error) {
    _messagePopup->Create(true, "Load error\n" + error);
}

// Shared by save and clone, whose callbacks have the same form.
void LevelPanel::ShowSaveError(bool isSuccess, const std::string& error) {
    if (!isSuccess) {
        _messagePopup->Create(true, "Save error\n" + error);
    }
}

}  // namespace ottra::editor::level
