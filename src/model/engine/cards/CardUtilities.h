#pragma once

#include "model/engine/ModelBase.h"
#include "model/special/Vocabulary.h"

namespace ottra::model {

/// The ring of faces, in which the ace follows the king.
class ModelBase::CardUtilities {
public:
    /// Whether the faces are neighbours. One that is not dealt yet is reported and fits nothing.
    static bool IsCanUseCardFaceOnAnother(eCardFace card1, eCardFace card2);

    static eCardFace IncFace(eCardFace face);
    static eCardFace DecFace(eCardFace face);

    /// Whatever is not a heart or a diamond is black, an unknown suit included.
    static eColor GetColor(eSuit suit);
};

}  // namespace ottra::model
