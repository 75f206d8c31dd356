/*
 * Converts a card's attachment to and from JSON, where the type code decides which further field
 * is written and read.
 */
#include "level/Bloodsucker.h"

#include <nlohmann/json.hpp>

#include "base/Assert.h"
#include "level/JsonFields.h"

namespace ottra::level {

using model::BloodsuckerConvert;
using model::eBloodsucker;

// The type comes from the variant's index, so reordering the variant or the enum alone would write
// the wrong code.
Json IBloodsucker::Serialize() const {
    Json json = {{"type", BloodsuckerConvert::ToStr(BloodsuckerType())}};
    // Leaves match neither branch and are written as their type alone.
    if (const auto* bomb = To<BloodsuckerBomb>()) {
        json["steps_count"] = bomb->StepsCount;
    } else if (const auto* clew = To<BloodsuckerCatClew>()) {
        json["cat_id"] = clew->CatId;
    }
    return json;
}

std::optional<IBloodsucker> IBloodsucker::Deserialize(const Json& json) {
    const JsonFields fields(json);
    switch (const eBloodsucker type = BloodsuckerConvert::ToEnum(fields.Text("type"))) {
        case eBloodsucker::BOMB: return BloodsuckerBomb{fields.Int("steps_count")};
        case eBloodsucker::CAT_CLEW: return BloodsuckerCatClew{fields.Int("cat_id")};
        case eBloodsucker::LEAVES: return BloodsuckerLeaves{};
        // Card::Deserialize skips an empty result, so one unknown attachment does not stop the
        // card from loading.
        default: Assert::Check(false, "Not found case label {0}", type); return std::nullopt;
    }
}

}  // namespace ottra::level
