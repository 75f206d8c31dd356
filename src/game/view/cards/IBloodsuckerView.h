#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/Lifetime.h"
#include "base/Ref.h"
#include "engine/Math.h"
#include "model/special/Vocabulary.h"

namespace ottra {
class Transform;
}

namespace ottra::game::view {

/// An attachment on the table: a small scene object under its card's attachment container.
class IBloodsuckerView : public virtual Lifetime {
public:
    virtual ~IBloodsuckerView() = default;

    /// The model's attachment id.
    virtual int Id() const = 0;
    virtual model::eBloodsucker Type() const = 0;
    virtual void UpdateSortOrder(int sortOrder) = 0;
    /// At once without a time; otherwise it plays its going and is destroyed after `time` seconds.
    virtual void Destroy(std::optional<float> time = {}) = 0;
    /// Moves it and everything below it to that render layer.
    virtual void SetLayer(std::string_view layerName) = 0;
    virtual void SetLayer(int layer) = 0;
    /// Under `parent`, keeping its place in the world.
    virtual void InsertTo(Transform& parent) = 0;
    /// World position.
    virtual Vec2 Pos() const = 0;
    virtual int SortingOrder() const = 0;

    /// The same view as one of the kind interfaces below, or empty.
    template <class T>
    Ref<T> To() {
        return Ref<IBloodsuckerView>(this).template As<T>();
    }
};

/// Counts the player's turns down and blows the level up at zero.
class IBloodsuckerBomb : public virtual IBloodsuckerView {
public:
    /// Shows the steps left and pops the number. `time` is unused.
    virtual void SetStepsCount(int steps, float time) = 0;
    /// Swells and bursts, holding the model the while; `clbkExplosion` comes at the burst. `time` is unused.
    virtual void PlayBlow(float time, std::function<void()> clbkExplosion) = 0;
};

/// The ball of wool that a cat card wants.
class IBloodsuckerCatClew : public virtual IBloodsuckerView {
public:
    virtual void SetPos(Vec2 pos) = 0;
    /// Hides the shadow for the flight to the cat.
    virtual void StartFly() = 0;
};

/// Covers a card until a talon card is spent on it.
class IBloodsuckerLeaves : public virtual IBloodsuckerView {
public:
    /// Fades the leaves in.
    virtual void PlayCreation() = 0;
};

}  // namespace ottra::game::view
