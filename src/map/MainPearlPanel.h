#pragma once

#include <functional>
#include <vector>

#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/scene/Component.h"
#include "map/CoinsPanel.h"
#include "profile/managers/IGameProgressManager.h"
#include "profile/managers/VirtualGoodsManager.h"

namespace ottra {
class AnimatedCounter;
class Canvas;
class FlyingResource;
}  // namespace ottra

namespace ottra::map {

/// The player's pearls on the map, shown once the levels that pay pearls are reached.
class MainPearlPanel final : public Component {
public:
    static constexpr int FLYING_PEARLS = 5;  ///< Pearls in the flight of `AnimateRemovePearls`.

    static void Describe(Schema<MainPearlPanel>& schema);
    static Ref<MainPearlPanel> Inst() { return _inst; }

    /// Where the counter shows, in the world.
    Vec2 Pos() const;
    void PushMoveLocker(std::string id, bool isMoveUp);
    void PopMoveLocker(std::string_view id);
    /// A few pearls fly from the panel to `to`, a world position. `onFirstPearlMoved` comes once, as the first one
    /// arrives, and `onComplete` when the last has; either may be empty.
    void AnimateRemovePearls(Vec2 to, std::function<void()> onFirstPearlMoved, std::function<void()> onComplete);

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine Follow();
    void ShowPearls(int pearls);
    void ApplyMaxOpenedLevel(int level);
    void ApplyMoveLockers();

    inline static Ref<MainPearlPanel> _inst;

    std::vector<Ref<AnimatedCounter>> _counters;
    Ref<SceneObject> _base;
    Ref<FlyingResource> _flyingPearls;
    Ref<Canvas> _selfCanvas;
    MoveLockers _moveLocker;
    DIVar<profile::IVirtualGoodsManager> _manager;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<conf::IConf> _conf;
};

using IMainPearlPanel = MainPearlPanel;

}  // namespace ottra::map
