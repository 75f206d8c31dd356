/*
 * Sizes the orthographic camera so that a set rectangle of the world fits the screen's
 * proportions.
 */
#include "museum/scene/MuseumCamera.h"

#include <algorithm>

#include "engine/draw/Camera.h"
#include "engine/schema/Schema.h"

namespace ottra::museum {

void MuseumCamera::Describe(Schema<MuseumCamera>& schema) {
    schema.Field("view", &MuseumCamera::_view);
}

void MuseumCamera::Fit(const IResolutionManager& screen) {
    // The size is half the visible height, so the width is turned into a height first. For 2048 by
    // 1300, a ratio of 0.5 gives max(650, 512) = 650, and 0.75 gives 768, where the width decides.
    const float halfHeight = std::max(_view.y / 2, _view.x / 2 * screen.HeightOverWidth());
    GetComponent<Camera>()->SetOrthographicSize(halfHeight);
}

}  // namespace ottra::museum
