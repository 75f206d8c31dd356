/*
 * Gives card commands their shared way to run, undo and save. Running keeps the card itself at
 * hand, while undoing and saving rely on its id alone, so a restored command can be undone without
 * the pointer.
 */
#include "model/special/CommandBases.h"

#include <utility>

#include "model/engine/Context.h"

namespace ottra::model {

namespace {
enum class eMsg { NUMBER };
}  // namespace

// The id is read from the member because the parameter has already been moved from; this needs
// _card declared before _cardId. The card must not be null.
CardCommand::CardCommand(ModelBase::CardPtr card) : _card(std::move(card)), _cardId(_card->Id()) {}

ModelBase::eCommandResult CardCommand::Exec_beforeChilds(ModelBase::Context& context) {
    _isUndo = Apply(context, *_card);
    return ModelBase::eCommandResult::SUCCESS;
}

ModelBase::eCommandResult CardCommand::Undo_beforeChilds(ModelBase::Context& context) {
    if (const auto card = context.Field().GetCard(_cardId)) {
        Revert(context, *card);
    }
    // A card that is gone still counts as success.
    return ModelBase::eCommandResult::SUCCESS;
}

std::optional<Msg<>> CardCommand::Serialize_w() const {
    return SaveNumber(_cardId);
}

void CardCommand::Deserialize_w(const Msg<>& saved) {
    _cardId = LoadNumber(saved);
    _isUndo = true;  // Otherwise it would not have been saved.
}

Msg<> SaveNumber(int number) {
    Msg<eMsg> msg;
    msg.Set(eMsg::NUMBER, number);
    return msg;
}

int LoadNumber(const Msg<>& saved) {
    return saved.To<eMsg>().GetInt(eMsg::NUMBER);
}

bool IsLyingOpen(const ModelBase::Context& context, const ModelBase::Card& card) {
    return !card.IsBack() && !context.Field().Hierarchy().IsCardsAboveExist(card.Id());
}

}  // namespace ottra::model
