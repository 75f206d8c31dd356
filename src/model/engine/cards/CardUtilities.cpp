#include "model/engine/cards/CardUtilities.h"

#include "base/Assert.h"

namespace ottra::model {

bool ModelBase::CardUtilities::IsCanUseCardFaceOnAnother(eCardFace card1, eCardFace card2) {
    if (!Assert::Check(card1 != eCardFace::UNKNOWN && card2 != eCardFace::UNKNOWN,
                       "CardUtilities.IsCanuseCardFaceOnAnother: unknown face")) {
        return false;
    }
    return DecFace(card1) == card2 || DecFace(card2) == card1;
}

eCardFace ModelBase::CardUtilities::IncFace(eCardFace face) {
    return face >= eCardFace::_K ? eCardFace::_A : static_cast<eCardFace>(static_cast<int>(face) + 1);
}

eCardFace ModelBase::CardUtilities::DecFace(eCardFace face) {
    return face <= eCardFace::_A ? eCardFace::_K : static_cast<eCardFace>(static_cast<int>(face) - 1);
}

eColor ModelBase::CardUtilities::GetColor(eSuit suit) {
    return suit == eSuit::HEART || suit == eSuit::DIAMOND ? eColor::RED : eColor::BLACK;
}

}  // namespace ottra::model
