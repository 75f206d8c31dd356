#pragma once

#include <optional>

#include "model/engine/cards/Card.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Leaves by itself once free. The window stays on its table until the last one in view has.
class ModelTriPeaks::LadderCard final : public Card {
public:
    explicit LadderCard(IContext& context, int id = UNKNOWN_CARD_ID) : Card(context, eCard::LADDER, id, false) {}

    CardViewPtr CreateCardForView() const override;

private:
    bool IsCanAutoTake_w() const override { return true; }
};

/// A find, collected by itself once free.
class ModelTriPeaks::QuestItemCard final : public Card {
public:
    explicit QuestItemCard(IContext& context, int id = UNKNOWN_CARD_ID, bool isBack = false,
                           eQuestItem questItem = eQuestItem::ITEM_1)
        : Card(context, eCard::QUEST_ITEM, id, isBack), _questItem(questItem) {}

    eQuestItem QuestItem() const { return _questItem; }
    void SetQuestItem(eQuestItem questItem) { _questItem = questItem; }

    CardViewPtr CreateCardForView() const override;

private:
    bool IsCanAutoTake_w() const override;
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    eQuestItem _questItem;
};

/// When a dove and a letter are both free, a tap on either takes the two.
class ModelTriPeaks::DoveCard final : public Card {
public:
    explicit DoveCard(IContext& context, int id = UNKNOWN_CARD_ID, bool isBack = false)
        : Card(context, eCard::DOVE, id, isBack) {}

    CardViewPtr CreateCardForView() const override;

private:
    bool IsPotentialCanTakeFromField_w() const override { return true; }
};

class ModelTriPeaks::LetterCard final : public Card {
public:
    explicit LetterCard(IContext& context, int id = UNKNOWN_CARD_ID, bool isBack = false)
        : Card(context, eCard::LETTER, id, isBack) {}

    CardViewPtr CreateCardForView() const override;

private:
    bool IsPotentialCanTakeFromField_w() const override { return true; }
};

}  // namespace ottra::model
