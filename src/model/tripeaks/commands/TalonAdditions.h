#pragma once

#include <optional>
#include <vector>

#include "model/engine/turns/Command.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Puts new cards on top of the talon, one per step. An undo takes them away but leaves the deal's plan as it is.
///
/// Of bought cards, only as many as the settings allow are dealt to open a chain; the rest get random faces at once.
class ModelTriPeaks::AddCardsToTalon final : public Command {
public:
    AddCardsToTalon() = default;
    AddCardsToTalon(int cardsCount, bool isBuyingCards) : _cardsCount(cardsCount), _isBuyingCards(isBuyingCards) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return true; }
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    static CardPtr GenerateNewCard(Context& context);
    void PreparePurchase(Context& context);

    int _cardsCount = 0;
    int _addedCardsCount = 0;
    bool _isBuyingCards = false;
    std::vector<bool> _successChains;  ///< In drawing order: whether that bought card is steered.
    CardList _newCards;                ///< The bought cards in pushing order, which is the reverse.
};

/// Lays a new wild card on the used pile.
class ModelTriPeaks::AddWildCardToTalon final : public Command {
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return true; }
};

}  // namespace ottra::model
