/*
 * Runs separate pieces of the map scene on engine callbacks. The focus handler keeps the time of
 * leaving between two calls and judges it on return; the panel handler keeps the last busy state
 * and acts only when it flips.
 */
#include "map/MapSceneServices.h"

#include "core/loading/Loading.h"
#include "engine/schema/Schema.h"
#include "platform/Platform.h"
#include "ui/sound/SoundManager.h"
#include "ui/window/WindowManager.h"

namespace ottra::map {

void MapSceneReloader::OnFocus(bool hasFocus) {
    const DateTime now = platform::Current().clock.LocalNow();
    if (!hasFocus) {
        if (_profileManager->IsTransactionInProcess()) {
            // Without the reset, the time of an earlier absence would still be there and be
            // measured on return.
            _lostFocusTime.reset();
        } else {
            _lostFocusTime = now;
        }
        return;
    }
    if (_lostFocusTime && (now - *_lostFocusTime).TotalSeconds() > AWAY_SECONDS) {
        Loading::ReloadGame();
    }
}

void MapSoundManager::OnStart() {
    _mapMediator->OnStartLevel().Subscribe(this, [] { SoundManager::StopAllMusic(); });
    SoundManager::PlayMusic("title", false);
}

void MapUIHider::Describe(Schema<MapUIHider>& schema) {
    schema.Field("panels", &MapUIHider::_panels);
}

void MapUIHider::OnFrame() {
    const Ref<WindowManager> windows = WindowManager::Inst();
    // No window manager counts as not busy, which matches the starting value.
    const bool isBusy = windows && windows->IsBusy();
    if (isBusy == _lastBusyValue) {
        return;
    }
    _lastBusyValue = isBusy;
    for (const Ref<game::UIPanel>& panel : _panels) {
        if (isBusy) {
            panel->Hide(SLIDE_TIME);
        } else {
            panel->Show(SLIDE_TIME);
        }
    }
}

}  // namespace ottra::map
