#pragma once

#include <vector>

#include "core/DI.h"
#include "game/view/cards/CardAnimated.h"
#include "game/view/cards/ICardKinds.h"

namespace ottra {
class Drawable;
class ParticleEmitter;
}  // namespace ottra

namespace ottra::game::view {

class ISkinManager;

/// What the dove and the letter share: the chapter's back, a face from the layout, and a glow of particles while
/// the model says that the two can meet.
class CardMessengerBase : public CardAnimated {
public:
    static void Describe(Schema<CardMessengerBase>& schema);

    void SetReadyEffect(bool isShow);
    void DisableEffect();

private:
    void OnUpdateView(MeshRenderer& backMesh, MeshRenderer& frontMesh, bool isShirt) override;
    void SetSortingOrder(int sortingOrder) override;

    Ref<ParticleEmitter> _psFx;
    std::vector<Ref<Drawable>> _psSortingOreder;
    DIVar<ISkinManager> _skinManager;
};

template <model::eCard KIND, class Interface>
class CardMessenger final : public CardMessengerBase, public Interface {
public:
    model::eCard Type() const override { return KIND; }
    void SetReadyEffect(bool isShow) override { CardMessengerBase::SetReadyEffect(isShow); }
    void DisableEffect() override { CardMessengerBase::DisableEffect(); }
};

using CardDove = CardMessenger<model::eCard::DOVE, ICardDove>;
using CardLetter = CardMessenger<model::eCard::LETTER, ICardLetter>;

}  // namespace ottra::game::view
