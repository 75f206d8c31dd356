/*
 * Chooses the viewport that matches the screen's orientation and proportions. The choice is made
 * anew on each call, so a result kept across a screen change may be of the wrong kind.
 */
#include "ui/screen/GameViewport.h"

#include "base/Assert.h"
#include "engine/schema/Schema.h"
#include "ui/screen/ResolutionManager.h"
#include "ui/screen/WideCoefManager.h"

namespace ottra {
namespace {

eGameViewport KindOf(const IResolutionManager& screen) {
    if (screen.IsHorizontal()) {
        // Strictly greater, so exactly 4 : 3 is not wide, while 16 : 9, about 1.78, is.
        return screen.Aspect() > WideCoefManager::TABLET ? eGameViewport::HORIZONTAL_WIDE : eGameViewport::HORIZONTAL;
    }
    return screen.HeightOverWidth() > WideCoefManager::TABLET ? eGameViewport::VERTICAL_WIDE : eGameViewport::VERTICAL;
}

}  // namespace

void GameViewport::Describe(Schema<GameViewport>& schema) {
    schema.Required("type", &GameViewport::_gameViewportType);
    schema.Required("leftUp", &GameViewport::_leftUpMarker);
    schema.Required("rightDown", &GameViewport::_rightDownMarker);
    schema.Field("rightDownCut", &GameViewport::_rightDownCutMarker);
    schema.Field("fitToBottom", &GameViewport::_isFitToBottom);
}

Vec2 GameViewport::RightDownCutWorld() const {
    // Without a cut marker the ordinary corner stands in.
    return _rightDownCutMarker ? _coordConverter->UIToMain(_rightDownCutMarker->Position()) : RightDownWorld();
}

void GameUIResolution::Describe(Schema<GameUIResolution>& schema) {
    schema.Required("viewports", &GameUIResolution::_gameViewports);
}

Ref<GameViewport> GameUIResolution::Viewport() const {
    const eGameViewport kind = KindOf(*ResolutionManager::Inst());
    for (const Ref<GameViewport>& viewport : _gameViewports) {
        // The kind has to match exactly: a wide screen does not fall back to the plain viewport.
        // Among duplicates the first listed wins.
        if (viewport->GameViewportType() == kind) {
            return viewport;
        }
    }
    Assert::Check(false, "Not found viewport");
    return nullptr;
}

}  // namespace ottra
