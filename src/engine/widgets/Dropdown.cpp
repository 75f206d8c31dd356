/*
 * Runs a box that shows the chosen option and opens a list of rows cloned from a template. Clicks
 * on the box, a row or elsewhere in the popup end in Dropdown::OnPointerClick, which opens the
 * list or closes it and takes the choice. Rows exist just while the list is open, in the order of
 * the options, so a row's position is its option's index. SetValue keeps the value and the caption
 * in step; the event is raised by a click alone.
 */
#include "engine/widgets/Dropdown.h"

#include <algorithm>
#include <utility>

#include "base/Numbers.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Image.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"

namespace ottra {

void DropdownOption::Describe(Schema<DropdownOption>& schema) {
    schema.Field("text", &DropdownOption::text);
    schema.Field("picture", &DropdownOption::picture);
}

void DropdownItem::Describe(Schema<DropdownItem>& schema) {
    schema.Required("label", &DropdownItem::_label);
    schema.Required("picture", &DropdownItem::_picture);
    schema.Field("mark", &DropdownItem::_mark);
}

void DropdownItem::OnPointerClick(const PointerEvent& event) {
    if (const Ref<Dropdown> dropdown = Object().GetComponentInParent<Dropdown>()) {
        // The handler is private in Dropdown but can be reached through the interface.
        static_cast<IPointerClickHandler&>(*dropdown).OnPointerClick(event);
    }
}

void DropdownItem::Show(const DropdownOption& option, bool isMarked) {
    _label->SetText(option.text);
    _picture->SetSprite(option.picture);
    _picture->SetEnabled(option.picture != nullptr);
    if (_mark) {
        _mark->SetActive(isMarked);
    }
}

void Dropdown::Describe(Schema<Dropdown>& schema) {
    schema.Required("caption", &Dropdown::_caption);
    schema.Required("popup", &Dropdown::_popup);
    schema.Required("list", &Dropdown::_list);
    schema.Required("rowTemplate", &Dropdown::_rowTemplate);
    schema.Field("maxListHeight", &Dropdown::_maxListHeight);
    schema.Field("options", &Dropdown::_options);
    schema.Field("value", &Dropdown::_value);
    schema.Field("onChanged", &Dropdown::_onChanged);
}

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    // The rows stand for the old options, so they go before the options change.
    Close();
    _options = std::move(options);
    SetValue(_value);
}

void Dropdown::SetTexts(const std::vector<std::string>& texts) {
    std::vector<DropdownOption> options;
    for (const std::string& text : texts) {
        options.push_back({text});
    }
    SetOptions(std::move(options));
}

void Dropdown::SetValue(int value) {
    // With three options a value of 4 becomes 2. Without options the upper bound is held at 0,
    // since clamp needs it no lower than the lower one, and the caption shows an empty option.
    _value = std::clamp(value, 0, std::max(Count(_options) - 1, 0));
    _caption->Show(_options.empty() ? DropdownOption() : _options[_value], false);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (event.button != eMouseButton::LEFT || _options.empty()) {
        return;
    }
    if (!IsOpen()) {
        Open();
        return;
    }
    const auto row =
        std::ranges::find_if(_rows, [&](const auto& row) { return event.hit && event.hit->IsInside(*row); });
    // A click outside the rows keeps the present value, so it closes the list and raises nothing.
    // This has to be worked out before Close empties the rows.
    const int chosen = row != _rows.end() ? static_cast<int>(row - _rows.begin()) : _value;
    Close();
    if (chosen != _value) {
        // The list is closed and the value set before the event is raised, so listeners find the
        // new state.
        SetValue(chosen);
        _onChanged.Raise(chosen);
    }
}

void Dropdown::Open() {
    for (int i = 0; i < Count(_options); ++i) {
        const auto row = Clone(*_rowTemplate, _list->Content());
        row->Show(_options[i], i == _value);
        // A row with a picture and no text is named after the picture.
        row->Object().SetName(_options[i].picture && _options[i].text.empty() ? _options[i].picture->name
                                                                              : _options[i].text);
        row->Object().SetActive(true);
        _rows.emplace_back(&row->Object());
    }
    _popup->SetActive(true);
    // Needs the rows in place, since their measured height decides the list's.
    PlaceList();
    // The first option gives 1 and the last 0; the second of five gives 0.75. The divisor is at
    // least 1, so a single option does not divide by zero.
    _list->SetVerticalPosition(1 - static_cast<float>(_value) / static_cast<float>(std::max(Count(_options) - 1, 1)));
}

/// Below the box, or above it where the screen ends too soon.
void Dropdown::PlaceList() {
    Transform& list = _list->GetTransform();
    // What the list takes up beyond its viewport. With a frame of 10, rows of 400 make a list of
    // 410, if the greatest height allows it.
    const float frame = list.Size().y - _list->Viewport().Size().y;
    const float rowsHeight = _list->Content().Object().GetComponent<LayoutGroup>()->Measure().y;
    const float height = std::min(rowsHeight + frame, _maxListHeight);

    const Camera& camera = *Ref(Camera::ForLayer(Object().Layer()));
    const Transform& popup = _popup->GetTransform();
    const float screenBottom = popup.WorldToLocal(camera.ViewportToWorld({0.5f, 0})).y;
    const Rect box = popup.LocalRect();
    // For a box from -20 to 20 and a list 300 high, the bottom would be at -320. If the screen
    // ends at -200, the list stands on the box's top edge at 20 instead.
    const float bottom = box.min.y - height >= screenBottom ? box.min.y - height : box.max.y;
    list.SetSize({list.Size().x, height});
    // The position is that of the pivot, so the pivot's share of the height is added to the bottom
    // edge.
    list.SetLocalPosition({list.LocalPosition().x, bottom + height * list.Pivot().y});
}

void Dropdown::Close() {
    _popup->SetActive(false);
    // Takes the rows out of the member before they are destroyed. On a closed list there are none,
    // so SetOptions and OnDisable can call this at any time.
    for (const Ref<SceneObject>& row : std::exchange(_rows, {})) {
        row->SetActive(false);
        row->Destroy();
    }
}

}  // namespace ottra
