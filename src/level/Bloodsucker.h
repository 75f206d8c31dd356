#pragma once

#include <optional>
#include <variant>

#include "base/Json.h"
#include "level/DimensionsDefine.h"
#include "model/special/Vocabulary.h"

namespace ottra::level {

struct BloodsuckerBomb {
    int StepsCount = DimensionsDefine::DEFAULT_BOMB_STEPS_COUNT;  ///< Moves from arming to the blast.
};

struct BloodsuckerCatClew {
    int CatId = 0;
};

struct BloodsuckerLeaves {};

/// Something attached to a card of a level. A small value: to change one, replace it.
class IBloodsucker {
public:
    IBloodsucker(BloodsuckerBomb bomb) : _value(bomb) {}
    IBloodsucker(BloodsuckerCatClew clew) : _value(clew) {}
    IBloodsucker(BloodsuckerLeaves leaves) : _value(leaves) {}

    model::eBloodsucker BloodsuckerType() const { return static_cast<model::eBloodsucker>(_value.index()); }

    /// Null when the attachment is of another kind.
    template <class T>
    const T* To() const {
        return std::get_if<T>(&_value);
    }

    Json Serialize() const;
    /// An unknown kind is reported and gives nothing. Throws BadLevel.
    static std::optional<IBloodsucker> Deserialize(const Json& json);

private:
    std::variant<BloodsuckerBomb, BloodsuckerCatClew, BloodsuckerLeaves> _value;  ///< In the order of eBloodsucker.
};

}  // namespace ottra::level
