/*
 * Lines up the wild cards of one boost, then flies them all into their slots in two legs. Cards
 * join one at a time, each in its own container, and the move walks the stored cells, so every
 * card must be added before it starts. Each flight holds its own references, so the cells may be
 * dropped meanwhile.
 */
#include "game/view/controller/CardControllerBoostWilds.h"

#include "game/view/cards/ICard.h"
#include "game/view/containers/ICardContainer.h"
#include "game/view/places/IPlacement.h"

namespace ottra::game {

void CardController::BoostWilds::AddCard(Ref<ICardContainerMove> container, const model::CardPos& pos, int layer) {
    container->SetPos(Vec2(LINE_STEP * static_cast<float>(_cells.size()) - LINE_STEP, 0));
    _cells.push_back({.Container = std::move(container), .Pos = pos, .Layer = layer});
}

void CardController::BoostWilds::Move(const Ref<IPlacement>& placement, float time) {
    for (const sCell& cell : _cells) {
        const auto& container = cell.Container;
        if (!container || container->Cards().empty() || !container->Cards().front()) {
            continue;
        }
        const auto& card = container->Cards().front();
        const sCardPosComplex target = placement->GetNewPosition(card->Id());
        const float targetX = target.Pos ? target.Pos->x : card->Pos().x;
        // The peak lies midway between card and slot: from x = -350 to a slot at 150 it is at x =
        // -100.
        const sCardPosComplex top{
            .Pos = Vec2((card->Pos().x + targetX) / 2, ARC_TOP), .Rot = target.Rot, .Scale = target.Scale};
        container->MoveTo(
            top, time / 2,
            [container, placement, time, layer = cell.Layer] {
                for (const auto& view : container->Destroy()) {
                    placement->Inserting(view, time / 2, layer, {}, INTERPOLATE_TYPE_SIN_ACEL);
                }
            },
            INTERPOLATE_TYPE_SIN_DECEL);
    }
}

}  // namespace ottra::game
