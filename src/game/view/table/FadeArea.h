#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class Image;
class SpriteRenderer;
}  // namespace ottra

namespace ottra::game {

/// Fades a group of world sprites and interface images together. Hidden when it wakes.
class FadeArea final : public Component {
public:
    static void Describe(Schema<FadeArea>& schema);

    /// That of the first sprite, else of the first image, else 0.
    float Alpha() const;
    /// Keeps every member's colour.
    void SetAlpha(float alpha);
    /// Seconds, linear; replaces a fade under way. No time applies it at once.
    void FadeTo(float alpha, float time);
    void Show(float time) { FadeTo(1, time); }
    void Hide(float time) { FadeTo(0, time); }

private:
    void OnWake() override;

    std::vector<Ref<SpriteRenderer>> _sprites;
    std::vector<Ref<Image>> _images;
    CoroutineInterpolator _interp{this};
};

}  // namespace ottra::game
