/*
 * Shows and hides a whole room, at once or by fading its canvas group. A room without that group
 * still appears and disappears, only without a visible fade.
 */
#include "museum/scene/MuseumRoom.h"

#include "engine/layout/CanvasGroup.h"
#include "engine/schema/Schema.h"

namespace ottra::museum {

void MuseumRoom::Describe(Schema<MuseumRoom>& schema) {
    schema.Field("id", &MuseumRoom::_id);
}

void MuseumRoom::OnWake() {
    _group = Object().GetComponent<CanvasGroup>();
}

std::vector<Ref<IMuseumSceneItem>> MuseumRoom::Items() const {
    return Object().GetComponentsInChildren<IMuseumSceneItem>(eInactive::INCLUDE);
}

void MuseumRoom::Show(bool animate) {
    Object().SetActive(true);
    if (!animate) {
        _fade.Skip();
        SetAlpha(1);
        return;
    }
    _fade.Interpolate<float>(0.0f, 1.0f, ANI_TIME, [this](float alpha) { SetAlpha(alpha); }, [this] { SetAlpha(1); });
}

void MuseumRoom::Hide(bool animate) {
    if (!animate) {
        _fade.Skip();
        Object().SetActive(false);
        return;
    }
    // A room that is already off has nothing to fade.
    if (!IsActiveAndEnabled()) {
        return;
    }
    _fade.Interpolate<float>(
        1.0f, 0.0f, ANI_TIME, [this](float alpha) { SetAlpha(alpha); },
        [this] {
            // The object goes off before the alpha returns to 1; the other way round the room
            // could flash up. The reset leaves it opaque for its next showing.
            Object().SetActive(false);
            SetAlpha(1);
        });
}

void MuseumRoom::SetAlpha(float alpha) {
    if (_group) {
        _group->SetAlpha(alpha);
    }
}

}  // namespace ottra::museum
