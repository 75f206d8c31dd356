/*
 * Gives ladders, quest items, doves and letters the snapshots that the view draws them from. The
 * quest item alone adds state to its save, the kind of find, and has its own rule for when it may
 * be collected.
 */
#include "model/tripeaks/cards/ItemCards.h"

#include "model/engine/Context.h"
#include "model/tripeaks/Snapshots.h"

namespace ottra::model {

namespace {

enum class eMsg { QUEST_ITEM };

}  // namespace

ModelBase::CardViewPtr ModelTriPeaks::LadderCard::CreateCardForView() const {
    return std::make_shared<LadderCardView>(Id());
}

bool ModelTriPeaks::QuestItemCard::IsCanAutoTake_w() const {
    // Unlike a ladder, it does not count as free while the card on it is only about to leave.
    const auto& hierarchy = Context().Field().Hierarchy();
    // An item that has already left the hierarchy is refused too, although nothing covers it any
    // more.
    return hierarchy.IsCardExists(Id()) && !hierarchy.IsCardsAboveExist(Id());
}

ModelBase::CardViewPtr ModelTriPeaks::QuestItemCard::CreateCardForView() const {
    return std::make_shared<QuestItemCardView>(Id(), IsBack(), _questItem);
}

std::optional<Msg<>> ModelTriPeaks::QuestItemCard::Serialize_w() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::QUEST_ITEM, _questItem);
    return msg;
}

void ModelTriPeaks::QuestItemCard::Deserialize_w(const Msg<>& saved) {
    // Replaces the kind given by the constructor, which is ITEM_1 unless the caller chose another.
    _questItem = saved.To<eMsg>().GetEnum<eQuestItem>(eMsg::QUEST_ITEM);
}

ModelBase::CardViewPtr ModelTriPeaks::DoveCard::CreateCardForView() const {
    return std::make_shared<DoveCardView>(Id(), IsBack());
}

ModelBase::CardViewPtr ModelTriPeaks::LetterCard::CreateCardForView() const {
    return std::make_shared<LetterCardView>(Id(), IsBack());
}

}  // namespace ottra::model
