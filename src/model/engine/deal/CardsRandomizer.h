#pragma once

#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "model/engine/ModelBase.h"

namespace ottra::model {

/// One way of choosing the faces of a card. It is rebuilt from a save by its default constructor and Deserialize.
class ModelBase::ICardsRandomizerStrategy {
public:
    virtual ~ICardsRandomizerStrategy() = default;

    // Set the card's faces and answer true, or leave it to the next strategy.
    virtual bool RandomizeCardInTalon(Context& context, Card& card) = 0;
    virtual bool RandomizeCardOnField(Context& context, Card& card) = 0;

    // A strategy further down the list has just dealt the card.
    virtual void OnCardRandomizedInTalon(Context& /*context*/, Card& /*card*/) {}
    virtual void OnCardRandomizedOnFIeld(Context& /*context*/, Card& /*card*/) {}

    virtual std::optional<Msg<>> Serialize() const { return std::nullopt; }
    virtual void Deserialize(const Msg<>& /*saved*/) {}
};

/// Chooses a card's faces at the moment the player first sees them, by asking its strategies in order.
/// The first to accept wins, and those before it are told, nearest first. If none accepts, that is reported.
class ModelBase::CardsRandomizer {
public:
    explicit CardsRandomizer(const CardsRandomizerFactory& factory) : _factory(factory) {}

    /// At the end of the list.
    void PushStrategy(std::unique_ptr<ICardsRandomizerStrategy> strategy);

    /// For a card that is being drawn.
    void RandomizeCardInTalon(Context& context, Card& card);
    /// For a card that is being turned over, or laid out face up.
    void RandomizeCardOnField(Context& context, Card& card);

    /// Like RandomizeCardInTalon, but asks only strategies of the given class.
    template <class Strategy>
    void RandimizeCardInTalonWithCustomStrategy(Context& context, Card& card) {
        RandimizeCardInTalonWithCustomStrategy(context, card, typeid(Strategy));
    }

    Msg<> Serialize() const;
    /// Throws BadSave.
    void Deserialize(const Msg<>& saved);

private:
    using Ask = bool (ICardsRandomizerStrategy::*)(Context&, Card&);
    using Tell = void (ICardsRandomizerStrategy::*)(Context&, Card&);

    void RandimizeCardInTalonWithCustomStrategy(Context& context, Card& card, const std::type_info& strategyType);
    bool Randomize(Context& context, Card& card, Ask ask, Tell tell, const std::type_info* onlyType = nullptr);

    const CardsRandomizerFactory& _factory;
    std::vector<std::unique_ptr<ICardsRandomizerStrategy>> _strategies;
};

}  // namespace ottra::model
