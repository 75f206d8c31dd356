#pragma once

#include "model/engine/turns/Command.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Takes a tapped dove off the field together with a free letter, or the other way round. Neither goes to the used
/// pile, and neither sets off another special card.
class ModelTriPeaks::DoveOrLetterClick final : public Command {
public:
    /// For a restore. Only a click that took a pair is ever saved.
    DoveOrLetterClick() : _isCanUndoSelf(true) {}
    explicit DoveOrLetterClick(int cardId) : _cardId(cardId) {}

    // These look only at the cards that are visible and free.
    static bool IsDoveAndLetterExist(const Context& context);
    static CardPtr TryToGetDove(const Context& context);
    static CardPtr TryToGetLetter(const Context& context);
    /// The doves, then the letters; nothing unless there is one of each.
    static CardList TryToDoveAndLetterExist(const Context& context);

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    eCommandResult Undo_beforeChilds(Context& context) override;
    bool IsCanUndoSelf() const override { return _isCanUndoSelf; }

    int _cardId = UNKNOWN_CARD_ID;
    bool _isCanUndoSelf = false;
};

}  // namespace ottra::model
