#pragma once

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "game/view/cards/locks/LockSymbols.h"
#include "model/special/LockPart.h"

namespace ottra {
class Label;
class SpriteRenderer;
}  // namespace ottra

namespace ottra::editor::level {

/// One part of a lock card on the editor's table: a slice of the lock's column with the part's symbol or face.
class EditorLockPart final : public Component {
public:
    static constexpr float SIZE = 80;  ///< Height of one part, in table units.

    static void Describe(Schema<EditorLockPart>& schema);

    /// Copies this layout under `parent`.
    Ref<EditorLockPart> Create(SceneObject& parent) const;
    void Destroy();
    /// Index 0 stands at the top of a column centred on the card. No part hides the view.
    void UpdatePart(int index, int count, const model::ILockPart* part, bool isTop, bool isBottom);
    void UpdateLayer(int layer);

private:
    Ref<SpriteRenderer> _top;
    Ref<SpriteRenderer> _middle;
    Ref<SpriteRenderer> _bottom;
    Ref<SpriteRenderer> _icon;
    game::view::LockSymbols _symbols;
    Ref<Label> _text;
};

using IEditorLockPart = EditorLockPart;

}  // namespace ottra::editor::level
