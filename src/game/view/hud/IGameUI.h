#pragma once

namespace ottra::game {

/// The level's whole head-up display, slid in or out as one.
class IGameUI {
public:
    virtual ~IGameUI() = default;

    /// Seconds of the slide; 0 places everything at once.
    virtual void Show(float time) = 0;
    virtual void Hide(float time) = 0;
};

}  // namespace ottra::game
