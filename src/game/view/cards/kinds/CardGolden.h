#pragma once

#include "core/DI.h"
#include "game/view/cards/CardAnimated.h"
#include "game/view/cards/ICardKinds.h"

namespace ottra {
class SpriteRenderer;
}

namespace ottra::game::view {

class ISkinManager;

/// A golden card, kept in a reserve row to be played at any time. In that row a glowing frame lies under it.
class CardGolden final : public CardAnimated, public ICardGolden {
public:
    static void Describe(Schema<CardGolden>& schema);

    model::eCard Type() const override { return model::eCard::GOLDEN; }
    model::eCardFace CardFace() const override { return _cardFace; }
    void UpdateSuit(model::eCardFace face) override;

private:
    void OnAwake() override;
    void OnUpdateView(MeshRenderer& backMesh, MeshRenderer& frontMesh, bool isShirt) override;
    void OnInsertToPlacement(std::optional<model::eCardPlace> place) override;
    void SetSortingOrder(int sortingOrder) override;

    Ref<SpriteRenderer> _frameShadow;
    DIVar<ISkinManager> _skinManager;
    model::eCardFace _cardFace = model::eCardFace::UNKNOWN;
};

}  // namespace ottra::game::view
