/*
 * Lets callers drive one star's bar through a single amount, from which its width, sprite and star
 * all follow.
 */
#pragma once

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"

namespace ottra {
class Image;
}

namespace ottra::game {

class IStarsProgressbar {
public:
    virtual ~IStarsProgressbar() = default;

    /// 0 to 1.
    virtual void Set(float amount) = 0;
};

/// The bar that leads up to one star.
class StarsProgressbar final : public Component, public IStarsProgressbar {
public:
    static void Describe(Schema<StarsProgressbar>& schema);

    void Set(float amount) override;

private:
    void OnWake() override;

    Ref<Image> _progressbar;
    Ref<Transform> _smallStar;
    // Optional: without it a full bar keeps the empty sprite.
    SpritePtr _filledProgressbar;
    // Taken from the image in OnWake, because Set overwrites the live sprite.
    SpritePtr _emptyProgressbar;
    float _initialProgressbarWidth = 0;  ///< Interface units.
};

}  // namespace ottra::game
