/*
 * Moves the faces of changing cards by one step per real move and steps them back on undo. The
 * direction comes from the card itself. The ids of the stepped cards are kept and saved, so that
 * undo touches just those, and a run that stepped none has nothing to undo.
 */
#include "model/special/cards/ChangingCards.h"

#include <utility>

#include "model/engine/Context.h"
#include "model/engine/Saving.h"
#include "model/engine/cards/CardUtilities.h"
#include "model/engine/turns/Turn.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/Snapshots.h"
#include "model/tripeaks/cards/PlayingCards.h"

namespace ottra::model {

namespace {

enum class eMsg { CARDS_IDS };

void Step(ModelBase::Context& context, ModelTriPeaks::ChangeNominalCard& card, bool isUp) {
    using Faces = ModelBase::CardUtilities;
    // Undo comes through here with the opposite direction, so the two face functions have to
    // cancel out: a 5 stepped up to a 6 must come back to 5.
    card.SetCardFace(isUp ? Faces::IncFace(card.CardFace()) : Faces::DecFace(card.CardFace()));
    ModelTriPeaks::Events(context).OnChangeNominalCardUpdateState.Raise(
        card.CreateCardForView()->To<ModelTriPeaks::ChangeNominalCardView>());
}

}  // namespace

ModelBase::eCommandResult ModelTriPeaks::UpdateChangeNominalCards::Exec_beforeChilds(Context& context) {
    // One rebuilt from a save has no turn to ask, and steps the cards.
    const Turn* turn = std::exchange(_turn, nullptr);
    if (turn != nullptr && !turn->IsSomeCommandInQueue()) {
        // The id list stays empty on this path, which makes IsCanUndoSelf false.
        return eCommandResult::SUCCESS;
    }
    for (const CardPtr& card : context.VisibleArea().VisibleCards()) {
        if (card->CardType() == eCard::CHANGE_NOMINAL && !card->IsBack()) {
            auto& changing = *card->To<ChangeNominalCard>();
            Step(context, changing, changing.IsUp());
            _cardsIds.push_back(card->Id());
        }
    }
    return eCommandResult::SUCCESS;
}

ModelBase::eCommandResult ModelTriPeaks::UpdateChangeNominalCards::Undo_beforeChilds(Context& context) {
    for (const int id : _cardsIds) {
        // The search covers the field, not just the window, and a card that is no longer there is
        // skipped.
        const CardPtr card = context.Field().GetCard(id);
        if (auto* changing = card ? card->To<ChangeNominalCard>() : nullptr) {
            Step(context, *changing, !changing->IsUp());
        }
    }
    return eCommandResult::SUCCESS;
}

std::optional<Msg<>> ModelTriPeaks::UpdateChangeNominalCards::Serialize_w() const {
    Msg<eMsg> msg;
    Arr ids = msg.CreateNetArray(eMsg::CARDS_IDS);
    for (const int id : _cardsIds) {
        ids.Add(id);
    }
    return msg;
}

void ModelTriPeaks::UpdateChangeNominalCards::Deserialize_w(const Msg<>& saved) {
    const Arr ids = RequireArray(saved.To<eMsg>(), eMsg::CARDS_IDS);
    for (int index = 0; index < ids.GetCount(); ++index) {
        // Ids are appended, not replaced, so this expects a newly made command.
        _cardsIds.push_back(ids.GetInt(index));
    }
}

}  // namespace ottra::model
