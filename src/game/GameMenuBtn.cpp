/*
 * Leads the player out of a level through two nested popups, each opened by the callback of the
 * one before. Any answer other than EXIT and then YES leaves the level running.
 */
#include "game/GameMenuBtn.h"

#include "core/loading/SceneLoader.h"
#include "engine/schema/Schema.h"
#include "ui/CameraFade.h"
#include "windows/level/LevelMenuWindow.h"

namespace ottra::game {

void GameMenuBtn::Describe(Schema<GameMenuBtn>& schema) {
    schema.Handler("OnClickMe", &GameMenuBtn::OnClickMe);
}

void GameMenuBtn::OnClickMe() {
    // `OnClickMe` can also be called through the interface, so a button switched off by `Disable`
    // has to refuse by itself.
    if (!Object().IsActiveInHierarchy()) {
        return;
    }
    windows::LevelMenuWindow::Create(Guard([this](windows::LevelMenuWindow::eResult result) {
        if (result == windows::LevelMenuWindow::eResult::EXIT) {
            windows::QuitLevelWindow::Create(Guard([this](windows::QuitLevelWindow::eResult answer) {
                OnQuitAnswer(answer == windows::QuitLevelWindow::eResult::YES);
            }));
        }
    }));
}

void GameMenuBtn::OnQuitAnswer(bool isYes) {
    if (!isYes) {
        return;
    }
    // Kept as one closure because it runs either after the fade or, in a scene without a
    // `CameraFade`, immediately.
    auto leave = Guard([this] {
        if (_gameAnalyticsManager) {
            _gameAnalyticsManager->LevaGame();
        }
        if (_profileManager) {
            // Opened to save and ended at once: writes the purse as it stands.
            _profileManager->CreateSaveTransaction(true).Dispose();
        }
        SceneLoader::Inst()->LoadScene("Map");
    });
    if (const Ref<CameraFade> fade = CameraFade::Inst()) {
        fade->FadeIn(LEAVE_FADE_TIME, std::move(leave));
    } else {
        leave();
    }
}

}  // namespace ottra::game
