#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ottra {
class Label;
}

namespace ottra::ad {

/// The ad on the desktop: a screen marked as a test with a countdown. Closing it ends the ad; it has been watched
/// when the countdown ran out first.
class AdPlaceholder final : public Component {
public:
    static constexpr std::string_view LAYOUT = "services/AdPlaceholder";
    static constexpr float SECONDS = 5;

    static void Describe(Schema<AdPlaceholder>& schema);

    /// Null when it cannot be shown.
    static Ref<AdPlaceholder> Show(std::function<void(bool isWatched)> onClosed);

    void OnCloseClick();

private:
    void OnFrame() override;
    void OnDestroy() override;
    void ShowCountdown();

    Ref<Label> _countdown;
    float _secondsLeft = SECONDS;
    std::function<void(bool)> _onClosed;
};

}  // namespace ottra::ad
