#pragma once

#include <optional>

#include "core/DI.h"
#include "editor/level/Document.h"
#include "engine/draw/Drawable.h"
#include "game/view/routing/IDragBody.h"
#include "game/view/routing/IInputEventSystem.h"

namespace ottra::editor::level {

class EditorTable;

/// The rubber band over the empty table: a drag draws a rectangle and makes a group of the cards in it. Drawn left to
/// right it takes the cards that lie wholly inside, right to left those that it touches. A tap ends the group.
class MultiDraggerSelector final : public Drawable,
                                   public game::IEventObjectBehaviourClick,
                                   public game::IEventObjectBehaviourDrag,
                                   public game::IDragBody {
public:
    static void Describe(Schema<MultiDraggerSelector>& schema);

    int SortingOrder() const override { return _sortingOrder; }
    Transform& RegisteredTransform() const override { return GetTransform(); }
    void OnMeClick() override;
    Ref<game::IDragBody> OnDragBegin() override;

    Vec2 Pos() const override { return _secondPos.value_or(Vec2{}); }
    void SetPos(Vec2 pos) override { _secondPos = pos; }
    void OnDrag() override {}
    void OnDragEnd() override;

    /// Whether the band from `start` to `second` takes the card.
    static bool IsSelected(const ICardEditor& card, Vec2 start, Vec2 second);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void Draw(Painter& painter) override;

    int _sortingOrder = -1000;  ///< Below every card's.
    DIVar<game::IInputEventSystem> _inputEventSystem;
    DIVar<EditorTable> _editorTable;
    Vec2 _pressPos{};  ///< Where the pointer last went down, in the world.
    std::optional<Vec2> _startPos;
    std::optional<Vec2> _secondPos;
};

}  // namespace ottra::editor::level
