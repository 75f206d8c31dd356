#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "crypto/QMSimpleRandom.h"
#include "model/engine/IdGenerator.h"
#include "model/engine/ModelBase.h"
#include "model/engine/cards/Card.h"
#include "model/engine/deal/CardsRandomizer.h"
#include "model/engine/deal/LastGeneratedCards.h"
#include "model/engine/deal/QueueOfChains.h"
#include "model/engine/table/Field.h"
#include "model/engine/table/IGoldenCardsContainer.h"
#include "model/engine/table/RemovedCardsContainer.h"
#include "model/engine/table/TakedItems.h"
#include "model/engine/table/Talon.h"
#include "model/engine/table/VisibleArea.h"

namespace ottra::model {

/// A game's own part of the context. It is the one part that survives a restore as the same object.
class ModelBase::ICustomContext {
public:
    virtual ~ICustomContext() = default;

    virtual std::optional<Msg<>> Serialize() const = 0;
    /// May throw BadSave, but only before it has changed anything.
    virtual void Deserialize(const std::optional<Msg<>>& saved) = 0;
};

/// The whole state of one card table. Commands get it writable, everyone else const.
///
/// This header brings in every part, so that a command needs no other to reach them. A restore replaces the parts:
/// fetch them afresh rather than keeping a reference.
class ModelBase::Context {
public:
    /// What the model lends the context for life.
    struct Setup {
        IEventManager* eventManager = nullptr;
        ICommandFactory* commandFactory = nullptr;
        ICardFactory* cardFactory = nullptr;
        IBloodsuckerFactory* bloodsuckerFactory = nullptr;
        ICardsRandomizerFactory* cardsRandomizerFactory = nullptr;
        VisibleAreaSize visibleAreaSize;
        std::shared_ptr<ICustomContext> customContext;
        int lastGeneratedCardsCount = 0;
        std::function<std::unique_ptr<IGoldenCardsContainer>()> createGoldCardsContainer;
    };

    /// Makes the parts, all empty, and seeds the generator. Nothing else may be called before it.
    void Init(Setup setup, const RandomSource& seeds);

    IField& Field() const { return _parts->field; }
    IFieldWritable& Field() { return _parts->field; }
    ITalon& Talon() const { return _parts->talon; }
    ITalonWritable& Talon() { return _parts->talon; }
    ITakedItems& TakedItems() const { return _parts->takedItems; }
    ITakedItemsWritable& TakedItems() { return _parts->takedItems; }
    IVisibleArea& VisibleArea() const { return _parts->visibleArea; }
    IVisibleAreaWritable& VisibleArea() { return _parts->visibleArea; }
    IQueueOfChains& QueueOfChains() const { return _parts->queueOfChains; }
    IQueueOfChainsWritable& QueueOfChains() { return _parts->queueOfChains; }
    const IGoldenCardsContainer& GoldCardsContainer() const { return *_parts->goldCardsContainer; }
    IGoldenCardsContainer& GoldCardsContainer() { return *_parts->goldCardsContainer; }
    ILastGeneratedCards& LastGeneratedCards() const { return _parts->lastGeneratedCards; }
    ILastGeneratedCardsWritable& LastGeneratedCards() { return _parts->lastGeneratedCards; }
    const RemovedCardsContainer& RemovedCardContainer() const { return _parts->removedCardContainer; }
    RemovedCardsContainer& RemovedCardContainer() { return _parts->removedCardContainer; }

    /// Null for a game that has none.
    const ICustomContext* CustomContext() const { return _setup.customContext.get(); }
    ICustomContext* CustomContext() { return _setup.customContext.get(); }

    ICardFactory& CardFactory() const { return *_setup.cardFactory; }
    IBloodsuckerFactory& BloodsuckerFactory() const { return *_setup.bloodsuckerFactory; }
    ICommandFactory& CommandFactory() const { return *_setup.commandFactory; }
    ICardsRandomizerFactory& CardsRandomizerFactory() const { return *_setup.cardsRandomizerFactory; }

    IEventManager& EventManager() { return *_setup.eventManager; }
    IIdGenerator& IdGenerator() { return _parts->idGenerator; }
    ICardsRandomizer& CardsRandomizer() { return _parts->cardsRandomizer; }
    /// The one generator behind the whole deal. The order of its draws decides every face.
    QMSimpleRandom& Random() { return _parts->random; }

    Msg<> Serialize() const;
    /// Replaces every part, or throws BadSave and replaces none.
    void Deserialize(const Msg<>& saved);

private:
    /// Everything a restore replaces. The parts refer to one another, so they are made and dropped together.
    struct Parts {
        explicit Parts(const Setup& setup);

        QMSimpleRandom random;
        IIdGenerator idGenerator;
        IFieldWritable field;
        IVisibleAreaWritable visibleArea;
        ITalonWritable talon;
        ITakedItemsWritable takedItems;
        RemovedCardsContainer removedCardContainer;
        std::unique_ptr<IGoldenCardsContainer> goldCardsContainer;
        ILastGeneratedCardsWritable lastGeneratedCards;
        IQueueOfChainsWritable queueOfChains;
        ICardsRandomizer cardsRandomizer;
    };

    Setup _setup;
    std::unique_ptr<Parts> _parts;
};

}  // namespace ottra::model
