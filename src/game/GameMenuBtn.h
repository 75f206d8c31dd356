#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/IGameMenuBtn.h"
#include "game/managers/IGameAnalyticsManager.h"
#include "profile/ProfileManager.h"

namespace ottra::game {

/// The level's menu button: the level menu, from there the question whether to quit, and on yes back to the map.
/// The table and its entry price are lost. The coins that its cards paid are already in the purse, which is written
/// before the map shows it, so that the purse does not lose them at the next start.
class GameMenuBtn final : public Component, public IGameMenuBtn {
public:
    static constexpr float LEAVE_FADE_TIME = 0.5f;  ///< Seconds.

    static void Describe(Schema<GameMenuBtn>& schema);

    void OnClickMe() override;
    void Disable() override { Object().SetActive(false); }
    void Enable() override { Object().SetActive(true); }

private:
    void OnQuitAnswer(bool isYes);

    DIVar<IGameAnalyticsManager> _gameAnalyticsManager;
    DIVar<profile::IProfileManager> _profileManager;
};

}  // namespace ottra::game
