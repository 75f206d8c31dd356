/*
 * Turns a double card's pair into its two faces and suits by a table lookup.
 */
#include "level/DoubleCard.h"

#include <array>
#include <cstddef>

#include "base/Assert.h"

namespace ottra::level {

sDoubleNominalCard FacesOf(eDoubleCard nominal) {
    using model::eCardFace;
    using model::eSuit;
    // Rows follow the order of eDoubleCard, as the value is the index: RED_AK is 3 and gives the
    // fourth row.
    static constexpr auto DOUBLE_NOMINALS = std::to_array<sDoubleNominalCard>({
        {eCardFace::_A, eSuit::CLOVER, eCardFace::_K, eSuit::PIKE},
        {eCardFace::_K, eSuit::CLOVER, eCardFace::_Q, eSuit::PIKE},
        {eCardFace::_Q, eSuit::CLOVER, eCardFace::_J, eSuit::PIKE},
        {eCardFace::_A, eSuit::DIAMOND, eCardFace::_K, eSuit::HEART},
        {eCardFace::_K, eSuit::DIAMOND, eCardFace::_Q, eSuit::HEART},
        {eCardFace::_Q, eSuit::DIAMOND, eCardFace::_J, eSuit::HEART},
    });
    // A negative value becomes a huge index here, so the one upper bound check also catches it.
    const auto index = static_cast<std::size_t>(nominal);
    if (!Assert::Check(index < DOUBLE_NOMINALS.size(), "Not found case label {0}", nominal)) {
        return {};
    }
    return DOUBLE_NOMINALS[index];
}

}  // namespace ottra::level
