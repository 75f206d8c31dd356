/*
 * Runs one cut scene from start to end. Create builds the layout and puts the title card before
 * it; the card's callback leads to Init, which brings in the bars and raises step 0. From then on
 * a listener answers a step by calling ShowText, and a tap on that box raises the next step. The
 * script's end and the skip button both lead to Close, which clears the stage, reports to the
 * caller and destroys the object.
 */
#include "cutscene/CutSceneManager.h"

#include <utility>

#include "cutscene/CutSceneIntro.h"
#include "cutscene/CutSceneText.h"
#include "engine/layout/Canvas.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "ui/InputLock.h"
#include "ui/strings/StringManager.h"

namespace ottra {

void CutSceneManager::Describe(Schema<CutSceneManager>& schema) {
    schema.Required("characterManager", &CutSceneManager::_characterManager);
    schema.Required("textTemplate", &CutSceneManager::_textTemplate);
    schema.Required("parentForText", &CutSceneManager::_parentForText);
    schema.Required("blackLineCanvasGroup", &CutSceneManager::_blackLineCanvasGroup);
    schema.Required("topBlackLine", &CutSceneManager::_topBlackLine);
    schema.Required("bottomBlackLine", &CutSceneManager::_bottomBlackLine);
}

void CutSceneManager::Create(std::string_view name, dOnCutSceneComplete onComplete, bool showOnTop, bool hasShare) {
    Ref<CutSceneManager> manager = Instantiate<CutSceneManager>(name);
    if (showOnTop) {
        manager->GetComponent<Canvas>()->SetSortingOrder(ON_TOP_SORTING_ORDER);
    }
    CutSceneIntro::Create(
        name,
        [manager, onComplete = std::move(onComplete), hasShare] {
            // The callback may come long after Create has returned, so the manager is tested
            // before use. The lambda is not mutable, which makes the captured callback const here,
            // and Init gets a copy.
            if (manager) {
                manager->Init(onComplete, hasShare);
            }
        },
        showOnTop);
}

// The layout exists before the title card has finished, so the bars stay flat and transparent
// until Init opens them.
void CutSceneManager::OnWake() {
    SetBars(0);
}

void CutSceneManager::Init(dOnCutSceneComplete onComplete, bool hasShare) {
    _onComplete = std::move(onComplete);
    _hasShare = hasShare;
    Lock();
    _blackLineInterp.Interpolate(
        0.0f, 1.0f, SHOW_HIDE_TIME, [this](float value) { SetBars(value); },
        [this] {
            Unlock();
            ShowStep();
        });
}

void CutSceneManager::OnNext() {
    ShowStep();
}

void CutSceneManager::ShowStep() {
    // The counter moves on before the event goes out: Init's call raises 0, the first tap 1, the
    // second 2.
    const int index = _dialogIndex++;
    _onShow.Raise(index);
}

void CutSceneManager::ShowText(const CutSceneTextData& data, bool isToLight, int index, const std::string& emotion,
                               const Keys& excludeCharacters) {
    const StringManager& strings = StringManager::Inst();
    const bool isLastText = !strings.IsStringExist(data.GetTextId(index + 1));
    ShowText(data.NameX, strings.GetString(data.NameId), strings.GetString(data.GetTextId(index)), isLastText);
    _characterManager->SetEmotion(data.CharacterId, emotion);
    if (isToLight) {
        _characterManager->ToLight(data.CharacterId, excludeCharacters);
    }
}

void CutSceneManager::ShowText(float nameX, const std::string& name, const std::string& text, bool isLastText) {
    if (_curText) {
        _curText->HideAndDestroy();
    }
    const bool hasShare = isLastText && _hasShare;
    _curText = _textTemplate->Create(*_parentForText, nameX, name, text, hasShare);
    _curText->OnClick().Subscribe(this, &CutSceneManager::OnNext);
    _curText->OnSkip().Subscribe(this, &CutSceneManager::OnSkip);
    if (hasShare) {
        // The box sets its switch to on, so this must start as true: a player who never touches
        // the switch raises no event. Scenes without the switch keep false.
        _isShare = true;
        _curText->OnShare().Subscribe(this, &CutSceneManager::OnShare);
    }
}

void CutSceneManager::OnShare(bool isOn) {
    _isShare = isOn;
}

void CutSceneManager::HideText() {
    if (_curText) {
        _curText->HideAndDestroy();
    }
    _curText = nullptr;
}

void CutSceneManager::HideAndDestroy() {
    StartRoutine(Close());
}

void CutSceneManager::OnSkip() {
    StartRoutine(Close());
}

Routine CutSceneManager::Close() {
    // A second request, a skip pressed in the same frame as the last tap, must not call the caller twice.
    if (_isClosing) {
        co_return;
    }
    _isClosing = true;
    Lock();
    HideText();
    co_await Seconds{CLOSE_DELAY_TIME};
    _characterManager->HideAllCharacters();
    // Starting from the current alpha keeps bars that are only partly in from jumping to full size
    // first.
    co_await _blackLineInterp.Interpolate(_blackLineCanvasGroup->Alpha(), 0.0f, SHOW_HIDE_TIME,
                                          [this](float value) { SetBars(value); });
    Unlock();
    _onHide.Raise();
    // Emptying the member first means the callback cannot run twice. It runs before Destroy, so
    // the manager is still there for the caller; an empty callback is skipped.
    if (auto onComplete = std::exchange(_onComplete, nullptr)) {
        onComplete(_isShare);
    }
    Object().Destroy();
}

// One value drives both bars: 0 is flat and transparent, 0.5 half height and half alpha, 1 fully
// in.
void CutSceneManager::SetBars(float value) {
    _blackLineCanvasGroup->SetAlpha(value);
    _topBlackLine->GetTransform().SetLocalScale({1, value});
    _bottomBlackLine->GetTransform().SetLocalScale({1, value});
}

void CutSceneManager::Lock() {
    InputLock::LockAll(INPUT_LOCK);
    _holdsLock = true;
}

void CutSceneManager::Unlock() {
    InputLock::UnLockAll(INPUT_LOCK);
    _holdsLock = false;
}

void CutSceneManager::OnDestroy() {
    // A scene that goes with its whole scene, mid-way, must not leave the next one locked.
    if (_holdsLock) {
        Unlock();
    }
}

void CutSceneManager::ShowCharacter(std::string_view characterName, const Keys& excludeCharacters) {
    _characterManager->ShowCharacter(characterName, excludeCharacters);
}

void CutSceneManager::HideAllCharacters() {
    _characterManager->HideAllCharacters();
}

void CutSceneManager::ToLight(std::string_view characterName, const Keys& excludeCharacters) {
    _characterManager->ToLight(characterName, excludeCharacters);
}

void CutSceneManager::SetEmotion(std::string_view characterName, const std::string& emotion) {
    _characterManager->SetEmotion(characterName, emotion);
}

}  // namespace ottra
