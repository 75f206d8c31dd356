/*
 * Connects the model's cards with the objects that show them. FindTable reaches the model through
 * the wrapper in the scenes, PlaceOf searches its card lists for an id, and FindCardView searches
 * the active objects for a view with the same id.
 */
#include "drive/Table.h"

#include <algorithm>

#include "drive/SceneSearch.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/ViewModelWrapper.h"
#include "game/view/cards/Card.h"
#include "model/engine/Context.h"
#include "model/engine/table/Field.h"
#include "model/engine/table/IGoldenCardsContainer.h"
#include "model/engine/table/Talon.h"

namespace ottra::drive {
namespace {

bool Holds(const model::ModelBase::CardList& cards, int cardId) {
    return std::ranges::any_of(cards, [cardId](const model::ModelBase::CardPtr& card) { return card->Id() == cardId; });
}

}  // namespace

const model::ModelBase::Context* FindTable() {
    const Ref<game::ViewModelWrapper> wrapper = FindInScenes<game::ViewModelWrapper>();
    // The pointer leads into the wrapper's model and keeps nothing alive, so look it up again
    // after the scene may have changed.
    return wrapper ? &wrapper->Model().ModelContext() : nullptr;
}

std::optional<model::eCardPlace> PlaceOf(const model::ModelBase::Context& table, int cardId) {
    using model::eCardPlace;
    // The lists are searched in turn and the first that holds the id decides; each search goes
    // through the cards one by one.
    if (Holds(table.Field().AllCards(), cardId)) {
        return eCardPlace::FIELD;
    }
    if (Holds(table.Talon().TalonCards(), cardId)) {
        return eCardPlace::TALON;
    }
    if (Holds(table.Talon().UsedCards(), cardId)) {
        return eCardPlace::TALON_USED;
    }
    if (Holds(table.GoldCardsContainer().Cards(), cardId)) {
        return eCardPlace::GOLD_CARDS_CONTAINER;
    }
    return std::nullopt;
}

SceneObject* FindCardView(int cardId) {
    SceneObject* found = nullptr;
    Engine::Get().Scenes().Walk(
        [&](SceneObject& object) {
            const auto* card = object.FindComponent<game::view::Card>();
            // The walk does not stop at a match, so the test of found keeps the first view in
            // hierarchy order if several carry the id.
            if (!found && card && card->Id() == cardId) {
                found = &object;
            }
        },
        eInactive::SKIP);
    return found;
}

}  // namespace ottra::drive
