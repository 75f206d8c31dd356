#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/IGameMenuBtn.h"
#include "game/managers/IGameAnalyticsManager.h"

namespace ottra::game {

/// The level's menu button: the level menu, from there the question whether to quit, and on yes back to the map.
/// Leaving this way writes nothing to the profile.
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
};

}  // namespace ottra::game
