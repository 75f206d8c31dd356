/*
 * Shows one line of dialog and reports what the player does with it. Create copies the template
 * and fills the copy; Appear fades it in under an input lock, then Type writes the pages word by
 * word. Typing and tapping meet only in `_state`, `_isFastShow` and `_isLastString`: the routine
 * polls what OnClickBtn sets, and the handler chooses its action by what the routine last set. The
 * box does not close itself after a tap; its owner calls HideAndDestroy.
 */
#include "cutscene/CutSceneText.h"

#include "base/Assert.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/InputLock.h"
#include "ui/buttons/ToggleButton.h"

namespace ottra {

void CutSceneText::Describe(Schema<CutSceneText>& schema) {
    schema.Required("selfCanvasGroup", &CutSceneText::_selfCanvasGroup);
    schema.Required("namePanel", &CutSceneText::_namePanel);
    schema.Required("nameText", &CutSceneText::_nameText);
    schema.Required("text", &CutSceneText::_text);
    schema.Required("skip", &CutSceneText::_skip);
    schema.Required("share", &CutSceneText::_share);
    schema.Required("toggle", &CutSceneText::_toggle);
    schema.Handler("OnClickBtn", &CutSceneText::OnClickBtn);
    schema.Handler("OnSkipBtn", &CutSceneText::OnSkipBtn);
    schema.Handler("OnShareToggle", &CutSceneText::OnShareToggle);
}

Ref<CutSceneText> CutSceneText::Create(SceneObject& parent, float nameX, std::string_view name, std::string_view text,
                                       bool hasShare) const {
    Ref<CutSceneText> box = Clone(*this, &parent);
    box->Object().SetActive(true);
    box->Init(nameX, name, text, hasShare);
    return box;
}

void CutSceneText::Init(float nameX, std::string_view name, std::string_view text, bool hasShare) {
    Transform& plate = _namePanel->GetTransform();
    // Only x follows the speaker; y stays as the layout has it.
    plate.SetLocalPosition({nameX, plate.LocalPosition().y});
    _nameText->SetText(name);
    _share->SetActive(hasShare);
    _skip->SetActive(!hasShare);
    _toggle->SetActive(true, false);
    StartRoutine(Appear(std::string(text)));
}

Routine CutSceneText::Appear(std::string text) {
    InputLock::LockAll(INPUT_LOCK);
    _holdsLock = true;
    _alphaInterp.Interpolate(0.0f, 1.0f, SHOW_HIDE_TIME, [this](float alpha) { _selfCanvasGroup->SetAlpha(alpha); });
    _scaleInterp.Interpolate(MIN_SCALE, 1.0f, SHOW_HIDE_TIME,
                             [this](float scale) { GetTransform().SetLocalScale(scale); });
    // Both interpolations run side by side for this same time, so typing starts when the box has
    // reached full size.
    co_await Seconds{SHOW_HIDE_TIME};
    InputLock::UnLockAll(INPUT_LOCK);
    _holdsLock = false;
    co_await Type(std::move(text));
    // Reached without a tap only when the text yields no pages, as an empty one does. Taps then
    // still raise OnClick, so the scene can go on.
    _state = eState::COMPLETE;
}

Routine CutSceneText::Type(std::string text) {
    const std::vector<std::string> pages = SentencesSplitter(*_text, LINES_PER_PAGE).Split(text);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        _isLastString = page + 1 == pages.size();
        // Reset for each page, so hurrying one page does not hurry the next.
        _isFastShow = false;
        _state = eState::TEXT_PART_SHOW_PROCESS;
        _text->SetText("");
        std::string shown;
        WordSplitter words(pages[page]);
        while (words.IsNextWordExist()) {
            shown += words.NextWord();
            _text->SetText(shown);
            // A page of ten words takes about 0.6 seconds, or one frame per word once hurried. The
            // tap takes effect after the wait already under way.
            if (_isFastShow) {
                co_await NextFrame{};
            } else {
                co_await Seconds{WAITING_TIME_BETWEEN_WORDS};
            }
        }
        _state = eState::TEXT_PART_SHOW_COMPLETE;
        // OnClickBtn ends this wait by putting the state back to typing. On the last page it
        // leaves the state alone, so the routine stays here until the box is destroyed.
        while (_state == eState::TEXT_PART_SHOW_COMPLETE) {
            co_await NextFrame{};
        }
    }
}

void CutSceneText::HideAndDestroy() {
    if (_isHidingStarted) {
        return;
    }
    _isHidingStarted = true;
    _scaleInterp.Interpolate(GetTransform().LocalScale().x, MIN_SCALE, SHOW_HIDE_TIME,
                             [this](float scale) { GetTransform().SetLocalScale(scale); });
    // Only one of the two interpolations destroys the object, and both last equally long, so
    // neither is cut short.
    _alphaInterp.Interpolate(
        _selfCanvasGroup->Alpha(), 0.0f, SHOW_HIDE_TIME, [this](float alpha) { _selfCanvasGroup->SetAlpha(alpha); },
        [this] { Object().Destroy(); });
}

void CutSceneText::OnPointerClick(const PointerEvent& event) {
    if (event.IsTouch()) {
        OnClickBtn();
    }
}

void CutSceneText::OnClickBtn() {
    // The box lives on for 0.3 seconds while it fades, and a tap in that time must not raise a
    // second step.
    if (_isHidingStarted) {
        return;
    }
    switch (_state) {
        case eState::TEXT_PART_SHOW_PROCESS: _isFastShow = true; return;
        case eState::TEXT_PART_SHOW_COMPLETE:
            if (_isLastString) {
                _onClick.Raise();
            } else {
                _state = eState::TEXT_PART_SHOW_PROCESS;
            }
            return;
        case eState::COMPLETE: _onClick.Raise(); return;
    }
    // Each named state returns from the switch, so only a value outside the enum gets here.
    Assert::Check(false, "a dialog box in an unknown state");
}

void CutSceneText::OnSkipBtn() {
    _onSkip.Raise();
}

void CutSceneText::OnShareToggle(bool isOn) {
    _onShare.Raise(isOn);
}

const std::string& CutSceneText::ShownText() const {
    return _text->Text();
}

void CutSceneText::OnDestroy() {
    // A box that goes while it appears must not leave the screen locked.
    if (_holdsLock) {
        InputLock::UnLockAll(INPUT_LOCK);
    }
}

void CutSceneTextArrow::OnStart() {
    StartRoutine(Bob());
}

Routine CutSceneTextArrow::Bob() {
    const auto moveTo = [this](float y, eInterpolation curve) {
        // Each leg starts from the arrow's present height, so a full bob from 0 to 20 and back
        // takes one second. x is written as 0 every time, whatever the layout says.
        CoroutineInterpolator::InterpolateUnmanaged(
            this, GetTransform().LocalPosition().y, y, MOVE_TIME,
            [this](float value) { GetTransform().SetLocalPosition({0, value}); }, {}, curve);
    };
    while (true) {
        moveTo(HEIGHT, INTERPOLATE_TYPE_SIN_DECEL);
        co_await Seconds{MOVE_TIME};
        moveTo(0, INTERPOLATE_TYPE_SIN_ACEL);
        co_await Seconds{MOVE_TIME};
    }
}

}  // namespace ottra
