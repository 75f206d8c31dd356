/*
 * Goes through viewport coordinates, the share of the view that both cameras have in common: one
 * camera turns the position into a share, the other turns it back.
 */
#include "ui/screen/CoordConverter.h"

#include "engine/draw/Camera.h"
#include "engine/schema/Schema.h"

namespace ottra {

void CoordConverter::Describe(Schema<CoordConverter>& schema) {
    schema.Required("mainCamera", &CoordConverter::_mainCamera);
    schema.Required("uiCamera", &CoordConverter::_uiCamera);
}

Vec2 CoordConverter::MainToUI(Vec2 pos) const {
    return _uiCamera->ViewportToWorld(_mainCamera->WorldToViewport(pos));
}

Vec2 CoordConverter::UIToMain(Vec2 pos) const {
    return _mainCamera->ViewportToWorld(_uiCamera->WorldToViewport(pos));
}

}  // namespace ottra
