#pragma once

#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/view/hud/UIPanel.h"
#include "map/IMapMediator.h"
#include "profile/ProfileManager.h"
#include "ui/window/WindowExitHandler.h"

// Small parts of the map scene: the reload after a long absence, the music, the panels that step aside for popups and
// the back key.

namespace ottra::map {

/// Starts the game anew when the player comes back after more than five minutes away, unless the profile was being
/// written when they left.
class MapSceneReloader final : public Component {
public:
    static constexpr double AWAY_SECONDS = 300;  ///< 300 itself is not too long.

private:
    void OnFocus(bool hasFocus) override;

    DIVar<profile::IProfileManager> _profileManager;
    std::optional<DateTime> _lostFocusTime;
};

/// Plays the map's music, and fades it out when a level starts.
class MapSoundManager final : public Component {
private:
    void OnStart() override;

    DIVar<IMapMediator> _mapMediator;
};

using IMapSoundManager = MapSoundManager;

/// Slides the map's panels away while a popup is open.
class MapUIHider final : public Component {
public:
    static constexpr float SLIDE_TIME = 0.3f;  ///< Seconds.

    static void Describe(Schema<MapUIHider>& schema);

private:
    void OnFrame() override;

    std::vector<Ref<game::UIPanel>> _panels;
    bool _lastBusyValue = false;
};

/// The back key on the map with no popup open does nothing.
class MapExitHandler final : public WindowExitHandler {
public:
    void SendClose() override {}
};

}  // namespace ottra::map
