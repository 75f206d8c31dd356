#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Components.h"
#include "core/DI.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Label.h"
#include "game/IModelLocker.h"
#include "game/IViewModelWrapper.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/cards/ICard.h"
#include "game/view/cards/ICardBloodsucker.h"
#include "game/view/cards/ICardFx.h"
#include "game/view/cards/ICardKinds.h"
#include "game/view/cards/attachments/BloodsuckerFactory.h"
#include "game/view/cards/skins/SkinManager.h"
#include "game/view/routing/ICardDragBehaviour.h"
#include "game/view/routing/IDragBody.h"
#include "game/view/routing/IInputEventSystem.h"
#include "model/engine/EventManager.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/Snapshots.h"
#include "support/EngineTest.h"
#include "support/ModelStandIn.h"

namespace ottra::game::view::test {

using Views = model::ModelTriPeaks;
using model::eCard;
using model::eCardFace;
using model::eSuit;
using model::FaceSuit;

/// Counts what the cards register and tell.
class RecordingInput final : public IInputEventSystem, public ICardDragBehaviour {
public:
    // The counters are net: a card that registers once and unregisters once leaves 0.
    void RegisterClick(Ref<IEventObjectBehaviourClick> /*behaviour*/) override { ++clickRegistrations; }
    void UnregisterClick(const IEventObjectBehaviourClick& /*behaviour*/) override { --clickRegistrations; }
    void RegisterDrag(Ref<IEventObjectBehaviourDrag> /*behaviour*/) override { ++dragRegistrations; }
    void UnregisterDrag(const IEventObjectBehaviourDrag& /*behaviour*/) override { --dragRegistrations; }
    void OnClick(Ref<ICard> card) override { clicked.push_back(card->Id()); }
    // Keeps the id and hands back an empty reference, so the caller gets no body to move.
    Ref<IDragBody> OnBeginDrag(Ref<ICard> card) override {
        dragged.push_back(card->Id());
        return {};
    }

    int clickRegistrations = 0;
    int dragRegistrations = 0;
    std::vector<int> clicked;
    std::vector<int> dragged;
};

using ottra::test::ModelStandIn;

/// The card views' own layout in a running engine, with their services bound as the game scene binds them.
class CardViewsFixture : public ottra::test::EngineTest {
protected:
    // The layout comes first because the skin manager and the bloodsucker factory are components
    // inside it. The frame runs last, so whatever is looked up during it is already bound.
    CardViewsFixture() : EngineTest(app::RegisterComponents) {
        SceneObject& views = Instantiate("game/cards/CardViews");
        _factory = views.FindDescendant("CardFactory")->GetComponent<CardFactory>();
        _bloodsuckers = views.FindDescendant("BloodsuckerFactory")->GetComponent<BloodsuckerFactory>();
        DI::Bind<ISkinManager>(Ref<ISkinManager>(views.FindDescendant("SkinManager")->GetComponent<SkinManager>()));
        DI::Bind<IBloodsuckerFactory>(Ref<IBloodsuckerFactory>(_bloodsuckers));
        // This reference and the two below point at members of the fixture, not at objects that
        // the container owns.
        DI::Bind<IInputEventSystem>(Ref<IInputEventSystem>(&_input));
        DI::Bind<IViewModelWrapper>(Ref<IViewModelWrapper>(&_model));
        DI::Bind<IModelLocker>(Ref<IModelLocker>(&_model.locker));
        RunFrames();
    }
    // The body runs before the members are destroyed, so no binding outlives _input and _model.
    ~CardViewsFixture() override { DI::UnBindAll(); }

    // The snapshot is dereferenced here and must not be null.
    Ref<ICard> Make(const model::ModelBase::CardViewPtr& snapshot, std::optional<bool> isBackForced = {}) {
        return _factory->Create(*snapshot, isBackForced);
    }
    Ref<ICard> Normal(int id, eCardFace face, eSuit suit, bool isBack = false) {
        return Make(std::make_shared<Views::NormalCardView>(id, isBack, FaceSuit{face, suit}));
    }

    /// The drawable on the card's object of that name, wherever it lies below.
    template <class T = Drawable>
    static Ref<T> Part(const Ref<ICard>& card, std::string_view name) {
        const Ref<SceneObject> found = card.As<Component>()->Object().FindDescendant(name);
        // A missing object and an object without a T both give an empty reference.
        return found ? found->GetComponent<T>() : Ref<T>();
    }
    // A missing mesh and a mesh without a sprite both give an empty string, so a test can compare
    // names without a null check.
    static std::string SpriteName(const Ref<MeshRenderer>& mesh) {
        return mesh && mesh->GetSprite() ? mesh->GetSprite()->name : std::string();
    }
    // An object under a switched-off parent counts as not shown, and so does a missing one.
    static bool IsShown(const Ref<ICard>& card, std::string_view name) {
        const Ref<SceneObject> found = card.As<Component>()->Object().FindDescendant(name);
        return found && found->IsActiveInHierarchy();
    }

    RecordingInput _input;
    ModelStandIn _model;
    Ref<CardFactory> _factory;
    Ref<BloodsuckerFactory> _bloodsuckers;
};

}  // namespace ottra::game::view::test
