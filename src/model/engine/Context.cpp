/*
 * Creates, saves and restores the state of a card table. Init keeps the setup and makes a set of
 * parts from it; Deserialize makes a second set from the same setup, fills it from the save and
 * swaps it in at the end. Both saving and restoring therefore need Init first. The custom context
 * lives in the setup, outside the parts, so the swap does not touch it.
 */
#include "model/engine/Context.h"

#include "model/engine/Saving.h"

namespace ottra::model {

namespace {

// The position of a name is its key in the save: FIELD is 0, TALON 1. Add new names at the end,
// since one put in the middle would shift the keys after it and old saves would be misread.
enum class eMsg {
    FIELD,
    TALON,
    WILDS,  ///< Unused, but its number is taken.
    TAKED_ITEMS,
    ID_GENERATOR,
    RANDOM_U,
    RANDOM_V,
    CARDS_RANDOMIZER,
    VISIBLE_AREA,
    REMOVED_CARDS_CONTAINER,
    QUEUE_OF_CHAINS,
    GOLD_CARDS_CONTAINER,
    LAST_GENERATED_CARDS,
    CUSTOM_CONTEXT,
};

}  // namespace

// Members are made in the order the header declares them, whatever the order of this list. The
// field must stay declared before the visible area, and the generator before the queue of chains,
// because each is handed to the other's constructor.
ModelBase::Context::Parts::Parts(const Setup& setup)
    : field(*setup.cardFactory),
      visibleArea(field, setup.visibleAreaSize),
      talon(*setup.cardFactory),
      takedItems(*setup.cardFactory),
      removedCardContainer(*setup.cardFactory),
      goldCardsContainer(setup.createGoldCardsContainer()),
      lastGeneratedCards(setup.lastGeneratedCardsCount),
      queueOfChains(random),
      cardsRandomizer(*setup.cardsRandomizerFactory) {}

void ModelBase::Context::Init(Setup setup, const RandomSource& seeds) {
    _setup = std::move(setup);
    // Reads the stored setup, as the parameter has just been moved from.
    _parts = std::make_unique<Parts>(_setup);

    // Two statements fix which draw becomes u. As arguments of one call they could be drawn in
    // either order.
    const uint32_t u = seeds();
    const uint32_t v = seeds();
    _parts->random.SetSeed(u, v);
}

Msg<> ModelBase::Context::Serialize() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::FIELD, _parts->field.Serialize());
    msg.Set(eMsg::TALON, _parts->talon.Serialize());
    msg.Set(eMsg::TAKED_ITEMS, _parts->takedItems.Serialize());
    msg.Set(eMsg::ID_GENERATOR, _parts->idGenerator.Serialize());
    msg.Set(eMsg::REMOVED_CARDS_CONTAINER, _parts->removedCardContainer.Serialize());
    msg.Set(eMsg::QUEUE_OF_CHAINS, _parts->queueOfChains.Serialize());
    msg.Set(eMsg::GOLD_CARDS_CONTAINER, _parts->goldCardsContainer->Serialize());
    msg.Set(eMsg::LAST_GENERATED_CARDS, _parts->lastGeneratedCards.Serialize());
    msg.Set(eMsg::RANDOM_U, _parts->random.GetU());
    msg.Set(eMsg::RANDOM_V, _parts->random.GetV());
    msg.Set(eMsg::CARDS_RANDOMIZER, _parts->cardsRandomizer.Serialize());
    msg.Set(eMsg::VISIBLE_AREA, _parts->visibleArea.Serialize());
    if (_setup.customContext) {
        SetIfPresent(msg, eMsg::CUSTOM_CONTEXT, _setup.customContext->Serialize());
    }
    return msg;
}

void ModelBase::Context::Deserialize(const Msg<>& saved) {
    const auto msg = saved.To<eMsg>();
    // A throw in any read below drops this set and leaves the current parts as they were.
    auto parts = std::make_unique<Parts>(_setup);
    parts->field.Deserialize(RequireMessage(msg, eMsg::FIELD));
    parts->talon.Deserialize(RequireMessage(msg, eMsg::TALON));
    parts->takedItems.Deserialize(RequireMessage(msg, eMsg::TAKED_ITEMS));
    parts->idGenerator.Deserialize(RequireMessage(msg, eMsg::ID_GENERATOR));
    parts->removedCardContainer.Deserialize(RequireMessage(msg, eMsg::REMOVED_CARDS_CONTAINER));
    parts->goldCardsContainer->Deserialize(RequireMessage(msg, eMsg::GOLD_CARDS_CONTAINER));
    parts->lastGeneratedCards.Deserialize(RequireMessage(msg, eMsg::LAST_GENERATED_CARDS));
    parts->random.SetSeed(msg.GetUInt(eMsg::RANDOM_U), msg.GetUInt(eMsg::RANDOM_V));
    parts->queueOfChains.Deserialize(RequireMessage(msg, eMsg::QUEUE_OF_CHAINS));
    parts->cardsRandomizer.Deserialize(RequireMessage(msg, eMsg::CARDS_RANDOMIZER));
    parts->visibleArea.Deserialize(RequireMessage(msg, eMsg::VISIBLE_AREA));

    // Last, because it changes in place: nothing may fail after it.
    if (_setup.customContext) {
        _setup.customContext->Deserialize(msg.GetNetMessage(eMsg::CUSTOM_CONTEXT));
    }
    _parts = std::move(parts);
}

}  // namespace ottra::model
