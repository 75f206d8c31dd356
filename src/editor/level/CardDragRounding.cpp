/*
 * Turns the chosen rounding into a step in table units and snaps positions to it. Both setters
 * write the settings first and raise the event after, so a listener that reads back sees the new
 * value.
 */
#include "editor/level/CardDragRounding.h"

#include <cmath>

#include "base/Assert.h"
#include "base/EnumNames.h"
#include "engine/schema/Schema.h"

namespace ottra::editor::level {

void CardDragRounding::Describe(Schema<CardDragRounding>&) {}

Vec2 CardDragRounding::Round(Vec2 pos) const {
    return Round(pos, RoundingValue());
}

std::optional<int> CardDragRounding::RoundingValue() const {
    return StepOf(Rounding());
}

void CardDragRounding::SetRounding(eCardDragRounding rounding) {
    _editorLevelSettings->SetCardDragRounding(rounding);
    _onUpdateRounding.Raise();
}

void CardDragRounding::SetShowGrid(bool isShow) {
    _editorLevelSettings->SetIsShowGrig(isShow);
    _onUpdateRounding.Raise();
}

Vec2 CardDragRounding::Round(Vec2 pos, std::optional<int> step) {
    if (!step) {
        return pos;
    }
    // The default rounding mode takes a tie to the even neighbour.
    const auto s = static_cast<float>(*step);
    // With step 5, 12.5 gives 2.5, which rounds to 2 and so to 10, while 17.5 gives 3.5, then 4,
    // then 20. The step divides, so it must not be zero.
    return {std::nearbyint(pos.x / s) * s, std::nearbyint(pos.y / s) * s};
}

std::optional<int> CardDragRounding::StepOf(eCardDragRounding rounding) {
    switch (rounding) {
        case eCardDragRounding::NONE: return std::nullopt;
        case eCardDragRounding::_1: return 1;
        case eCardDragRounding::_5: return 5;
        case eCardDragRounding::_10: return 10;
        case eCardDragRounding::_20: return 20;
        default: Assert::Check(false, "Not found case label {}", ToString(rounding)); return std::nullopt;
    }
}

}  // namespace ottra::editor::level
