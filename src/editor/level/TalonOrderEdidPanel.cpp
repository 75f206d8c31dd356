/*
 * Keeps a list of rows in step with the level's talon cards and writes the dropdown choices back.
 * The panel subscribes to the level in Init; a level update or showing the panel runs OnUpdate,
 * which trims or adds rows and lets each one reload its card by position. A row edits its own copy
 * of the card and sends the whole copy to the level. A hidden panel ignores updates, which is why
 * SetEnabled has to refresh it. A separate late-frame step fits the panel's height to the rows.
 */
#include "editor/level/TalonOrderEdidPanel.h"

#include <algorithm>

#include "editor/level/TextFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "engine/widgets/Dropdown.h"

namespace ottra::editor::level {

void TalonOrderElement::Describe(Schema<TalonOrderElement>& schema) {
    schema.Required("suit", &TalonOrderElement::_suit);
    schema.Required("face", &TalonOrderElement::_face);
    schema.Required("indexText", &TalonOrderElement::_indexText);
    schema.Handler("OnValueChangedSuit", &TalonOrderElement::OnValueChangedSuit);
    schema.Handler("OnValueChangedFace", &TalonOrderElement::OnValueChangedFace);
}

Ref<TalonOrderElement> TalonOrderElement::Create(SceneObject& parent, std::shared_ptr<ILevelEditor> level) const {
    const Ref<TalonOrderElement> copy = Clone(*this, &parent);
    // Activated explicitly, so the template itself can stay inactive.
    copy->Object().SetActive(true);
    copy->Init(std::move(level));
    return copy;
}

void TalonOrderElement::Init(std::shared_ptr<ILevelEditor> level) {
    _level = std::move(level);
    _suit->SetTexts(fields::SuitNames());
    _face->SetTexts(fields::FaceNames());
}

void TalonOrderElement::Destroy() {
    Object().Destroy();
}

void TalonOrderElement::UpdateState(int index) {
    _index = index;
    // A dropdown handler changes one field of this copy and writes both back, so a stale copy
    // would overwrite the other field with an old value.
    _talonCard = _level->GetTalonCard(index);
    _indexText->SetText(fields::Show(index + 1));
    _suit->SetValue(fields::SuitEntry(_talonCard.Suit));
    _face->SetValue(fields::FaceEntry(_talonCard.Face));
}

void TalonOrderElement::OnValueChangedSuit(int entry) {
    _talonCard.Suit = fields::SuitOfEntry(entry);
    ApplyChanges();
}

void TalonOrderElement::OnValueChangedFace(int entry) {
    _talonCard.Face = fields::FaceOfEntry(entry);
    ApplyChanges();
}

void TalonOrderElement::ApplyChanges() {
    if (_level) {
        _level->SetTalonCard(_index, _talonCard);
    }
}

void TalonOrderEdidPanel::Describe(Schema<TalonOrderEdidPanel>& schema) {
    schema.Required("container", &TalonOrderEdidPanel::_container);
    schema.Required("element", &TalonOrderEdidPanel::_element);
}

void TalonOrderEdidPanel::OnWake() {
    // Read before OnLateFrame first resizes the panel; afterwards the laid-out height could no
    // longer be told from the current one.
    _maxHeight = GetTransform().Size().y;
}

void TalonOrderEdidPanel::OnLateFrame() {
    // The rows' height is the one that the last layout gave them, so the panel follows a change a frame later.
    const SceneObject* viewport = _container->Object().Parent();
    if (!viewport) {
        return;
    }
    Transform& panel = GetTransform();
    // The part of the panel around the viewport. A panel of 300 with a viewport of 260 has a frame
    // of 40: rows of 100 give a height of 140, while rows of 500 would give 540 and are capped at
    // _maxHeight.
    const float frame = panel.Size().y - viewport->GetTransform().Size().y;
    const float height = std::min(_maxHeight, _container->Size().y + frame);
    if (height != panel.Size().y) {
        panel.SetSize({panel.Size().x, height});
    }
}

bool TalonOrderEdidPanel::Enabled() const {
    return Object().IsActiveSelf();
}

void TalonOrderEdidPanel::SetEnabled(bool isEnabled) {
    Object().SetActive(isEnabled);
    if (isEnabled) {
        OnUpdate();
    }
}

void TalonOrderEdidPanel::Init(std::shared_ptr<ILevelEditor> level) {
    // Hidden first, so the OnUpdate at the end returns at once and the rows are not built until
    // the panel is shown.
    SetEnabled(false);
    _level = std::move(level);
    _level->OnUpdate().Subscribe(this, &TalonOrderEdidPanel::OnUpdate);
    OnUpdate();
}

void TalonOrderEdidPanel::OnDestroy() {
    if (_level) {
        _level->OnUpdate().Unsubscribe(this);
    }
}

void TalonOrderEdidPanel::OnUpdate() {
    if (!Enabled() || !_level) {
        return;
    }
    // A count below 1 shows no rows.
    const int count = std::clamp(_level->TalonCardsCount(), 0, MAX_TALON_CARDS_COUNT);
    // Surplus rows go from the end, so the ones that stay keep their positions.
    while (std::ssize(_elements) > count) {
        _elements.back()->Destroy();
        _elements.pop_back();
    }
    for (int i = 0; i < count; ++i) {
        // As i rises by one, it equals the size exactly when row i is missing, and one append is
        // enough for the access below.
        if (i == std::ssize(_elements)) {
            _elements.push_back(_element->Create(_container->Object(), _level));
        }
        _elements[i]->UpdateState(i);
    }
}

}  // namespace ottra::editor::level
