#include "editor/level/CardsPanel.h"

#include "engine/draw/Camera.h"
#include "engine/schema/Schema.h"

namespace ottra::editor::level {

void CardsPanel::Describe(Schema<CardsPanel>& schema) {
    schema.Required("mainCamera", &CardsPanel::_mainCamera);
    schema.Handler("OnAddCardBtn", &CardsPanel::OnAddCardBtn);
    schema.Handler("OnClearCardsBtn", &CardsPanel::OnClearCardsBtn);
}

void CardsPanel::OnAddCardBtn() {
    const CardPtr card = _level->AddCard();
    // The middle of an orthographic view is where its camera stands. Taken from there rather than through the
    // screen's transform, a camera on whole numbers puts the card on whole numbers, not on -39.99994.
    const Vec2 middle = _mainCamera->GetTransform().Position();
    card->SetPosX(middle.x);
    card->SetPosY(middle.y);
}

void CardsPanel::OnClearCardsBtn() {
    _level->ClearCards();
}

}  // namespace ottra::editor::level
