#pragma once

#include <optional>

#include "base/Event.h"
#include "core/DI.h"
#include "editor/level/EditorLevelSettings.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace ottra::editor::level {

/// Rounds dragged positions to the snap step, and switches the step and the snap grid. It keeps nothing itself: the
/// step and the grid flag live in the editor's settings.
class CardDragRounding final : public Component {
public:
    static void Describe(Schema<CardDragRounding>& schema);

    bool IsShowGrig() const { return _editorLevelSettings->IsShowGrig(); }
    /// Each axis to the nearest multiple of the step, ties to the even multiple; unchanged without a step.
    Vec2 Round(Vec2 pos) const;
    eCardDragRounding Rounding() const { return _editorLevelSettings->CardDragRounding(); }
    /// In table units; none for NONE.
    std::optional<int> RoundingValue() const;
    /// After each of the setters.
    const Event<>& OnUpdate() const { return _onUpdateRounding; }

    void SetRounding(eCardDragRounding rounding);
    void SetShowGrid(bool isShow);

    static Vec2 Round(Vec2 pos, std::optional<int> step);
    static std::optional<int> StepOf(eCardDragRounding rounding);

private:
    DIVar<IEditorLevelSettingsWritable> _editorLevelSettings;
    Event<> _onUpdateRounding;
};

using ICardDragRounding = CardDragRounding;
using ICardDragRoundingSetup = CardDragRounding;

}  // namespace ottra::editor::level
