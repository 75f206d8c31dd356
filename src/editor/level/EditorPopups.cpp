/*
 * Shows a message, a yes or no question and a level number prompt, each as a clone of its own
 * template. Create makes the clone and passes the callback to Init on it; the buttons, or for a
 * message the end of its timed routine, lead to one closing method. That method swaps the stored
 * callback for null before calling it, so it runs at most once, and an empty one is skipped.
 */
#include "editor/level/EditorPopups.h"

#include "base/Log.h"
#include "editor/level/TextFields.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "engine/widgets/TextInput.h"

namespace ottra::editor::level::Popup {
namespace {

// The template itself is never shown by this: it supplies the layout and the container, and only
// the copy is switched on.
template <class Popup>
Ref<Popup> CopyOf(const Popup& popup, const Ref<Transform>& container) {
    const Ref<Popup> copy = Clone(popup, &container->Object());
    copy->Object().SetActive(true);
    return copy;
}

}  // namespace

void MessagePopup::Describe(Schema<MessagePopup>& schema) {
    schema.Required("parentContainer", &MessagePopup::_parentContainer);
    schema.Required("errorIcon", &MessagePopup::_errorIcon);
    schema.Required("successIcon", &MessagePopup::_successIcon);
    schema.Required("text", &MessagePopup::_text);
    schema.Required("canvasGroup", &MessagePopup::_canvasGroup);
    schema.Handler("OnSubstrateButtonClick", &MessagePopup::OnSubstrateButtonClick);
}

// Runs on the template but stores nothing there; the callback and the routine belong to the copy,
// so one template can serve several messages.
Ref<MessagePopup> MessagePopup::Create(bool isError, const std::string& message, std::function<void()> clbk) const {
    const Ref<MessagePopup> copy = CopyOf(*this, _parentContainer);
    copy->Init(isError, message, std::move(clbk));
    return copy;
}

void MessagePopup::Init(bool isError, const std::string& message, std::function<void()> clbk) {
    _clbk = std::move(clbk);
    _errorIcon->SetActive(isError);
    _successIcon->SetActive(!isError);
    _text->SetText(message);
    // Started last, because the routine ends in Close, which needs the callback to be in place.
    StartRoutine(Show());
}

// Left alone, a message lasts about 2.5 seconds: 0.25 to fade in, 2 at rest and 0.25 to fade out.
Routine MessagePopup::Show() {
    // Set before the first wait, so that the popup doesn't appear at the layout's own alpha before
    // fading in.
    _canvasGroup->SetAlpha(0);
    co_await _fade.Interpolate(0.0f, 1.0f, FADE_TIME, [this](float alpha) { _canvasGroup->SetAlpha(alpha); });
    co_await Seconds{LIFE_TIME};
    co_await _fade.Interpolate(_canvasGroup->Alpha(), 0.0f, FADE_TIME,
                               [this](float alpha) { _canvasGroup->SetAlpha(alpha); });
    Close();
}

// Show is stopped before closing, otherwise it could go on to its own Close after this one.
void MessagePopup::OnSubstrateButtonClick() {
    StopAllRoutines();
    _fade.Skip();
    Close();
}

void MessagePopup::Close() {
    // A callback that leads back to Close finds the field already null and isn't called twice.
    // Unlike in the other two popups, it runs before the object is destroyed.
    if (const std::function<void()> clbk = std::exchange(_clbk, nullptr)) {
        clbk();
    }
    Object().Destroy();
}

void ConfirmPopup::Describe(Schema<ConfirmPopup>& schema) {
    schema.Required("parentContainer", &ConfirmPopup::_parentContainer);
    schema.Required("messageText", &ConfirmPopup::_messageText);
    schema.Handler("OnSuccessButton", &ConfirmPopup::OnSuccessButton);
    schema.Handler("OnSubstrateButtonClick", &ConfirmPopup::OnSubstrateButtonClick);
}

Ref<ConfirmPopup> ConfirmPopup::Create(const std::string& message, std::function<void(bool)> clbk) const {
    const Ref<ConfirmPopup> copy = CopyOf(*this, _parentContainer);
    copy->Init(message, std::move(clbk));
    return copy;
}

void ConfirmPopup::Init(const std::string& message, std::function<void(bool)> clbk) {
    _clbk = std::move(clbk);
    _messageText->SetText(message);
}

void ConfirmPopup::OnSuccessButton() {
    Answer(true);
}

void ConfirmPopup::OnSubstrateButtonClick() {
    Answer(false);
}

void ConfirmPopup::Answer(bool isConfirmed) {
    // Gone before the answer is acted on, so that a second tap in the same frame finds nothing.
    Object().Destroy();
    // The local keeps the callback for the length of the call, so the call doesn't depend on the
    // popup's field.
    if (const std::function<void(bool)> clbk = std::exchange(_clbk, nullptr)) {
        clbk(isConfirmed);
    }
}

void CloneToPopup::Describe(Schema<CloneToPopup>& schema) {
    schema.Required("parentContainer", &CloneToPopup::_parentContainer);
    schema.Required("inputLevel", &CloneToPopup::_inputLevel);
    schema.Handler("OnExportButton", &CloneToPopup::OnExportButton);
    schema.Handler("OnSubstrateButtonClick", &CloneToPopup::OnSubstrateButtonClick);
}

Ref<CloneToPopup> CloneToPopup::Create(std::function<void(std::optional<int>)> clbk) const {
    const Ref<CloneToPopup> copy = CopyOf(*this, _parentContainer);
    copy->Init(std::move(clbk));
    return copy;
}

// Only text that parses closes the popup. Otherwise the field goes back to 0 and the popup stays
// open with its callback kept, ready for another try.
void CloneToPopup::OnExportButton() {
    // The test is on the optional, not on the number, so an entered 0 counts as an answer. Whether
    // such a level makes sense is for the callback to decide.
    if (const std::optional<int> levelNumber = fields::ParseInt(_inputLevel->Text())) {
        Answer(levelNumber);
        return;
    }
    _inputLevel->SetText("0");
    Log::Error("Incorrect text value");
}

void CloneToPopup::OnSubstrateButtonClick() {
    // No value means cancelled, which keeps it apart from every number that can be typed.
    Answer(std::nullopt);
}

void CloneToPopup::Answer(std::optional<int> levelNumber) {
    Object().Destroy();
    if (const std::function<void(std::optional<int>)> clbk = std::exchange(_clbk, nullptr)) {
        clbk(levelNumber);
    }
}

}  // namespace ottra::editor::level::Popup
