#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "ui/motion/AnimationController.h"

namespace ottra::game {

/// The stars of a won level, played by the layout "EndLevelStars". Its last frame stays until the scene ends.
class EndLevelStars final : public Component {
public:
    static constexpr const char* LAYOUT = "EndLevelStars";
    static constexpr const char* TRIGGER_1STAR = "LevelEnd_1Star";
    static constexpr const char* TRIGGER_2STAR = "LevelEnd_2Star";
    static constexpr const char* TRIGGER_3STAR = "LevelEnd_3Star";
    static constexpr const char* END_STATE = "end";

    static void Describe(Schema<EndLevelStars>& schema);

    /// Plays one to three stars and calls back when they have landed; for any other count, at once.
    static void Create(int starsCount, std::function<void()> onComplete);

    /// The animation calls it as each star lands.
    void OnStarLand();

private:
    void Init(int starsCount, std::function<void()> onComplete);

    Ref<AnimationController> _controller;
};

}  // namespace ottra::game
