/*
 * Shows the progress of the loading queue and moves between scenes behind a fade. The base class
 * sends each frame's progress to `SetLoadingProgress_w`, and the name of the command about to run
 * to `AddCommandDescription`. `GoToScene` needs no instance and chains cover, load and uncover
 * through callbacks.
 */
#include "core/loading/Loading.h"

#include <fmt/format.h>

#include <cmath>

#include "core/loading/SceneLoader.h"
#include "crypto/Crc.h"
#include "engine/draw/Image.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/CameraFade.h"
#include "ui/GameVersion.h"

namespace ottra {
namespace {

// Seconds.
constexpr float COVER_TIME = 0.3f;
constexpr float UNCOVER_TIME = 0.15f;

/// "57%" for 0.578: the whole percent reached, never rounded up.
std::string PercentText(float progress) {
    return fmt::format("{}%", static_cast<int>(std::floor(progress * 100)));
}

}  // namespace

void Loading::Describe(Schema<Loading>& schema) {
    schema.Field("progressImg", &Loading::_progressImg);
    schema.Field("progressText", &Loading::_progressText);
    schema.Required("tmpProgressText", &Loading::_tmpProgressText);
}

void Loading::GoToScene(std::string sceneName, std::function<void()> onMovedToStealScene) {
    // The lambdas capture by value, so they can outlive this function's parameters.
    CameraFade::Inst()->FadeIn(COVER_TIME, [sceneName, onMovedToStealScene] {
        SceneLoader::Inst()->LoadScene(sceneName, [onMovedToStealScene] {
            // An empty callback, the default, is skipped; any other runs before the picture is
            // uncovered.
            if (onMovedToStealScene) {
                onMovedToStealScene();
            }
            CameraFade::Inst()->FadeOut(UNCOVER_TIME);
        });
    });
}

void Loading::SetLoadingProgress_w(float progress) {
    if (_progressImg) {
        _progressImg->SetFillAmount(progress);
    }
    const std::string text = PercentText(progress);
    if (_progressText) {
        _progressText->SetText(text);
    }
    // Not tested for null, as `Describe` marks this label as required, unlike the other two.
    _tmpProgressText->SetText(text);
}

void Loading::AddCommandDescription(const std::string& text) {
    // Players see a short code of the running command, never its name; it tells a stuck start-up apart.
    GameVersion::SetLoadingCommandNum(fmt::format("{:04x}", Crc16::Calculate(text, 0xFFFF)));
}

}  // namespace ottra
