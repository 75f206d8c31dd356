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
    const Vec2 middle = _mainCamera->ViewportToWorld({0.5f, 0.5f});
    card->SetPosX(middle.x);
    card->SetPosY(middle.y);
}

void CardsPanel::OnClearCardsBtn() {
    _level->ClearCards();
}

}  // namespace ottra::editor::level
