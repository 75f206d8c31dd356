#pragma once

#include "ui/screen/ResolutionManager.h"

namespace ottra::museum {

/// Keeps a room's exhibits in view on any screen: the camera shows at least `view` world units both ways around the
/// origin, and more on the screen's longer side. The rooms' pictures reach far enough to fill what lies beyond.
class MuseumCamera final : public ScreenFitter {
public:
    static void Describe(Schema<MuseumCamera>& schema);

private:
    void Fit(const IResolutionManager& screen) override;

    Vec2 _view{2048, 1300};
};

}  // namespace ottra::museum
