#pragma once

#include "base/EnumNames.h"
#include "model/special/Vocabulary.h"

namespace ottra::level {

/// The pairs of faces that a double card can show.
enum class eDoubleCard { BLACK_AK, BLACK_KQ, BLACK_QJ, RED_AK, RED_KQ, RED_QJ, _END };
constexpr auto EnumNames(eDoubleCard) {
    return NamesInOrder<eDoubleCard>("BLACK_AK", "BLACK_KQ", "BLACK_QJ", "RED_AK", "RED_KQ", "RED_QJ", "_END");
}

using DoubleCardConvert = model::CodeConvert<eDoubleCard>;

struct sDoubleNominalCard {
    model::eCardFace Face1 = model::eCardFace::_END;
    model::eSuit Suit1 = model::eSuit::_END;
    model::eCardFace Face2 = model::eCardFace::_END;
    model::eSuit Suit2 = model::eSuit::_END;
};

/// Any other value than the six pairs is reported and gives `_END` throughout.
sDoubleNominalCard FacesOf(eDoubleCard nominal);

}  // namespace ottra::level
