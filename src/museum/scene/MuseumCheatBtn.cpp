/*
 * Finds an exhibit by the id set in the layout and shows or hides it on a click; if the view has
 * no such exhibit, the click does nothing.
 */
#include "museum/scene/MuseumCheatBtn.h"

#include "engine/schema/Schema.h"

namespace ottra::museum {

void MuseumCheatBtn::Describe(Schema<MuseumCheatBtn>& schema) {
    schema.Field("itemId", &MuseumCheatBtn::_itemId);
    schema.Field("hide", &MuseumCheatBtn::_hide);
    // Read only when the button shows an exhibit; with "hide" set it has no effect.
    schema.Field("play", &MuseumCheatBtn::_play);
    schema.Handler("OnClick", &MuseumCheatBtn::OnClick);
}

void MuseumCheatBtn::OnWake() {
    Object().SetActive(false);
}

void MuseumCheatBtn::OnClick() {
    const auto item = _museumView->GetItem(_itemId);
    if (!item) {
        return;
    }
    if (_hide) {
        item->Deactivate();
    } else {
        item->Activate(_play);
    }
}

}  // namespace ottra::museum
