#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "profile/managers/CoinsManager.h"
#include "shop/IShopManager.h"

namespace ottra {
class AnimatedCounter;
class Canvas;
class FlyingResource;
}  // namespace ottra

namespace ottra::map {

/// The panel-raising rule that the coin and pearl panels share: raised above popups only while lockers are held and
/// every one of them asks for it.
class MoveLockers {
public:
    void Push(std::string id, bool isMoveUp) { _lockers.emplace_back(std::move(id), isMoveUp); }
    /// Removes the first pair with that id, if any.
    void Pop(std::string_view id);
    bool IsRaised() const;

private:
    std::vector<std::pair<std::string, bool>> _lockers;
};

/// The player's gold on screen. Others may hold its updates by name while they change gold, shift the shown number,
/// raise it above popups or make its add button inert, each with an id of their own.
class CoinsPanel final : public Component {
public:
    static constexpr int RAISED_ORDER = 1000;
    static constexpr float AFTER_VIDEO_DELAY = 0.1f;  ///< Seconds before an advert's end is looked at again.

    static void Describe(Schema<CoinsPanel>& schema);
    /// The live panel, or nothing.
    static Ref<CoinsPanel> Inst() { return _inst; }

    void PushMoveLocker(std::string id, bool isMoveUp);
    void PopMoveLocker(std::string_view id);
    void PushLockClick(std::string id) { _clickLocker.push_back(std::move(id)); }
    void PopLockClick(std::string_view id);
    void IncVirtualCoins(int coins);
    void DecVirtualCoins(int coins);
    void ResetVirtualCoins();
    void LockUpdate(const std::string& id) { _lockedObjects.insert(id); }
    void UnlockUpdate(const std::string& id);
    bool IsLocked() const { return !_lockedObjects.empty(); }
    /// Flies `count` coins from `from` (world) into the panel, counting up from `before`, then releases the lock `id`,
    /// which the caller took before changing the gold.
    void AnimateAddingCoinsAndUnlockUpdate(std::string id, int before, int count, Vec2 from,
                                           std::function<void()> onComplete = {});
    void OnClickAdd();

    /// The number shown at this moment.
    std::int64_t Shown() const;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnGoldChanged(int gold);
    /// The alert shows while a video that pays coins can be watched.
    void RefreshAlertIcon();
    void ShowNumber(std::int64_t value);
    void ApplyMoveLockers();

    inline static Ref<CoinsPanel> _inst;

    Ref<AnimatedCounter> _counter;
    Ref<FlyingResource> _flyingCoins;
    Ref<SceneObject> _alertIcon;
    Ref<Canvas> _selfCanvas;
    DIVar<profile::ICoinsManager> _coinsManager;
    DIVar<managers::IShopManager> _purchaseManager;
    std::set<std::string> _lockedObjects;
    MoveLockers _moveLocker;
    std::vector<std::string> _clickLocker;
    int _virtualCoins = 0;
};

using ICoinsPanel = CoinsPanel;

}  // namespace ottra::map
