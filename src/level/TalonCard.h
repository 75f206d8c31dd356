#pragma once

#include <utility>

#include "base/Json.h"
#include "model/special/Vocabulary.h"

namespace ottra::level {

/// What a level fixes about one card of its talon. The deal chooses whatever is UNKNOWN.
struct sTalonCard {
    model::eSuit Suit = model::eSuit::UNKNOWN;
    model::eCardFace Face = model::eCardFace::UNKNOWN;

    bool IsUnique() const { return *this != sTalonCard{}; }
    bool operator==(const sTalonCard&) const = default;
};

class TalonCardSerializer {
public:
    static Json Serialize(int index, sTalonCard card);
    /// The card and its index. Throws BadLevel.
    static std::pair<sTalonCard, int> Deserialize(const Json& json);
};

}  // namespace ottra::level
