#pragma once

#include <string>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/schema/WiredEvent.h"

namespace ottra {

class Image;
class Label;
class ScrollView;

/// A text, a picture or both.
struct DropdownOption {
    static void Describe(Schema<DropdownOption>& schema);

    std::string text;
    SpritePtr picture;
};

/// Shows one option of a `Dropdown`: the chosen one on the closed box, or any in a row of its list. It hands its clicks
/// to the dropdown itself, because a press on a row is taken by the list's scroll view first.
class DropdownItem final : public Component, public IPointerClickHandler {
public:
    static void Describe(Schema<DropdownItem>& schema);

    void Show(const DropdownOption& option, bool isMarked);

private:
    void OnPointerClick(const PointerEvent& event) override;

    Ref<Label> _label;
    Ref<Image> _picture;
    Ref<SceneObject> _mark;  ///< May be empty.
};

/// A box that opens into a scrolling list. A click on a row chooses it; a click anywhere closes the list.
class Dropdown final : public Component, public IPointerClickHandler {
public:
    static void Describe(Schema<Dropdown>& schema);

    const std::vector<DropdownOption>& Options() const { return _options; }
    /// These close the list, hold the value to the options there are, and raise nothing.
    void SetOptions(std::vector<DropdownOption> options);
    void SetTexts(const std::vector<std::string>& texts);

    /// The index of the chosen option; 0 when there are none.
    int Value() const { return _value; }
    /// Held to the options there are. Raises nothing.
    void SetValue(int value);
    /// The player has chosen another option.
    const Event<int>& OnChanged() const { return _onChanged; }

    bool IsOpen() const { return _popup->IsActiveSelf(); }

private:
    void OnWake() override { SetValue(_value); }
    void OnDisable() override { Close(); }
    void OnPointerClick(const PointerEvent& event) override;

    void Open();
    void PlaceList();
    void Close();

    Ref<DropdownItem> _caption;
    Ref<SceneObject> _popup;  ///< Holds the list and a screen-wide area that catches the closing click.
    Ref<ScrollView> _list;
    Ref<DropdownItem> _rowTemplate;
    float _maxListHeight = 600;
    std::vector<DropdownOption> _options;
    int _value = 0;
    WiredEvent<int> _onChanged;

    std::vector<Ref<SceneObject>> _rows;
};

}  // namespace ottra
