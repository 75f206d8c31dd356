#pragma once

#include <cstdint>
#include <utility>

#include "base/Event.h"
#include "engine/Math.h"
#include "engine/draw/Material.h"
#include "engine/scene/Component.h"

namespace ottra {

class Painter;

/// A component that shows something. Derive from it and override `Draw` to draw lines and meshes of your own.
///
/// Within one camera, things are drawn by sorting layer, then by sorting order, then in hierarchy order. A canvas or a
/// `SortingGroup` sorts what is below it in the same way, and takes its own place as a whole.
class Drawable : public Component {
public:
    static void Describe(Schema<Drawable>& schema);

    /// Multiplies the colours of what is drawn.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// 0 is full colour, 1 all grey. A material that asks for more grey wins.
    float Grey() const { return _grey; }
    void SetGrey(float amount) { _grey = amount; }
    /// Adds its light to what is behind it instead of covering it.
    bool IsAdditive() const { return _isAdditive; }
    void SetAdditive(bool isAdditive) { _isAdditive = isAdditive; }
    /// Null to begin with.
    const MaterialPtr& SharedMaterial() const { return _material; }
    void SetSharedMaterial(MaterialPtr material) { _material = std::move(material); }

    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Raised with true after the first frame in which a camera had it in view, however transparent, and with false
    /// after the first in which none had.
    const Event<bool>& OnViewChanged() const { return _onViewChanged; }

protected:
    /// Called each frame for each camera that sees the object's layer. The painter is set to the object's own space,
    /// and applies the colour and the material by itself. Must not change the scene.
    virtual void Draw(Painter& painter) = 0;
    /// What the painter is to multiply everything by.
    virtual Color Tint() const { return _color; }

private:
    friend class Renderer;

    void OnGather(DrawOrder& order) final;

    Color _color;
    float _grey = 0;
    bool _isAdditive = false;
    bool _isKnownInView = false;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    std::int64_t _lastListInView = -1;
    MaterialPtr _material;
    Event<bool> _onViewChanged;
};

/// A drawable that fills its object's rectangle: an image or a label.
class Graphic : public Drawable {
public:
    static void Describe(Schema<Graphic>& schema);

    /// Whether the rectangle takes pointer events, and so shields what lies behind it.
    bool RaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

    /// The size at which it shows best, for layouts that follow their content.
    virtual Vec2 PreferredSize() const = 0;

private:
    bool _isRaycastTarget = true;
};

}  // namespace ottra
