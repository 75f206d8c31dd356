/*
 * Keeps a sliding window over the latest faces, repeats included, with the oldest at the front.
 */
#include "model/engine/deal/LastGeneratedCards.h"

#include <algorithm>

#include "base/Numbers.h"
#include "model/engine/Saving.h"

namespace ottra::model {

namespace {

enum class eMsg { CARDS };

}  // namespace

int ModelBase::LastGeneratedCards::GetCardsCount(eCardFace card) const {
    return static_cast<int>(std::ranges::count(_cards, card));
}

void ModelBase::LastGeneratedCards::PushCard(eCardFace card) {
    _cards.push_back(card);
    // One removal is enough, as each call adds one face: with a limit of 3, the fourth push drops
    // the first.
    if (Count(_cards) > _maxItemsCount) {
        _cards.erase(_cards.begin());
    }
}

Msg<> ModelBase::LastGeneratedCards::Serialize() const {
    Msg<eMsg> msg;
    Arr faces = msg.CreateNetArray(eMsg::CARDS);
    for (const eCardFace face : _cards) {
        faces.AddEnum(face);
    }
    return msg;
}

void ModelBase::LastGeneratedCards::Deserialize(const Msg<>& saved) {
    _cards.clear();
    const Arr faces = RequireArray(saved.To<eMsg>(), eMsg::CARDS);
    for (int i = 0; i < faces.GetCount(); ++i) {
        // Going through PushCard applies the limit, so a longer saved list keeps its newest faces.
        PushCard(faces.GetEnum<eCardFace>(i));
    }
}

}  // namespace ottra::model
