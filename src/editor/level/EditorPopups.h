#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class CanvasGroup;
class Label;
class TextInput;
}  // namespace ottra

// The editor's own small popups, apart from the game's window stack. Each is a template; `Create` on it puts a copy
// into the template's container, and the copy destroys itself once answered. A tap on a popup's backdrop answers no.
namespace ottra::editor::level::Popup {

/// A short message with an error or a success icon that fades in, stays and fades out by itself.
class MessagePopup final : public Component {
public:
    static constexpr float FADE_TIME = 0.25f;  ///< Seconds, in and out.
    static constexpr float LIFE_TIME = 2.0f;   ///< Seconds between the fades.

    static void Describe(Schema<MessagePopup>& schema);

    /// `clbk`, which may be empty, runs once: at the end or on a tap of the backdrop.
    Ref<MessagePopup> Create(bool isError, const std::string& message, std::function<void()> clbk = nullptr) const;
    void OnSubstrateButtonClick();

private:
    void Init(bool isError, const std::string& message, std::function<void()> clbk);
    Routine Show();
    void Close();

    Ref<Transform> _parentContainer;
    Ref<SceneObject> _errorIcon;
    Ref<SceneObject> _successIcon;
    Ref<Label> _text;
    Ref<CanvasGroup> _canvasGroup;
    std::function<void()> _clbk;
    CoroutineInterpolator _fade{this};
};

/// A question with a confirm button.
class ConfirmPopup final : public Component {
public:
    static void Describe(Schema<ConfirmPopup>& schema);

    Ref<ConfirmPopup> Create(const std::string& message, std::function<void(bool)> clbk) const;
    void Init(const std::string& message, std::function<void(bool)> clbk);
    void OnSuccessButton();
    void OnSubstrateButtonClick();

private:
    void Answer(bool isConfirmed);

    Ref<Transform> _parentContainer;
    Ref<Label> _messageText;
    std::function<void(bool)> _clbk;
};

/// Asks for the number of the level to copy the edited one to. It only checks that the text is a whole number.
class CloneToPopup final : public Component {
public:
    static void Describe(Schema<CloneToPopup>& schema);

    Ref<CloneToPopup> Create(std::function<void(std::optional<int>)> clbk) const;
    void Init(std::function<void(std::optional<int>)> clbk) { _clbk = std::move(clbk); }
    void OnExportButton();
    void OnSubstrateButtonClick();

private:
    void Answer(std::optional<int> levelNumber);

    Ref<Transform> _parentContainer;
    Ref<TextInput> _inputLevel;
    std::function<void(std::optional<int>)> _clbk;
};

}  // namespace ottra::editor::level::Popup
