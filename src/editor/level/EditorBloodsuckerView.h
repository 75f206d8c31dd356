#pragma once

#include "engine/scene/Component.h"
#include "level/Bloodsucker.h"

namespace ottra {
class Label;
class SpriteRenderer;
}  // namespace ottra

namespace ottra::editor::level {

/// What is attached to a card on the editor's table, with its number: a bomb's steps or a clew's cat.
class EditorBloodsuckerView final : public Component {
public:
    static void Describe(Schema<EditorBloodsuckerView>& schema);

    model::eBloodsucker BloodsuckerType() const { return _bloodsuckerType; }
    /// Copies this layout under `parent`, at the marker's place unless the layout says otherwise.
    Ref<EditorBloodsuckerView> Create(SceneObject& parent, const Transform& posMarker) const;
    void Destroy();
    /// None hides the view.
    void UpdateBloodsacker(const ottra::level::IBloodsucker* bloodsucker);
    void UpdateLayer(int layer);

private:
    void SetTextIfAny(const std::string& text);

    model::eBloodsucker _bloodsuckerType = model::eBloodsucker::BOMB;
    bool _isUseMarkerPosition = true;
    Ref<SpriteRenderer> _sprite;
    Ref<Label> _text;
};

using IEditorBloodsuckerView = EditorBloodsuckerView;

}  // namespace ottra::editor::level
