#pragma once

#include <functional>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "profile/IHarvestingManager.h"

namespace ottra {
class Animator;
class FlyingResourceObj;
class Label;
}  // namespace ottra

namespace ottra::map {

/// The visitors' hourly bonus on the map: a countdown while it fills, and the coins to collect once it is ready.
class MainHourlyBonusBtn final : public Component {
public:
    static constexpr float SHOW_TIME = 0.5f;  ///< Seconds between refreshes of the countdown.

    static void Describe(Schema<MainHourlyBonusBtn>& schema);

    /// While set, the button keeps its look and texts, as the move to the next chapter asks.
    bool IsDisableHarvestingActivationLogic() const { return _isDisableHarvestingActivationLogic; }
    void SetIsDisableHarvestingActivationLogic(bool isDisabled);
    Vec2 Position() const { return GetTransform().Position(); }
    void PlayNewHourlyBonusAnimation() { ApplyLook(true); }

private:
    void OnStart() override;
    void OnEnable() override { PlayLookState(false); }
    void OnFrame() override;
    bool IsReady() const { return _harvestingManager->IsCanHarvest() && _harvestingManager->Enable(); }
    void ApplyLook(bool isPlayReadyAnimation);
    void PlayLookState(bool isPlayReadyAnimation);
    void RefreshTimer();
    void RefreshCoins();

    Ref<SceneObject> _normalBtn;
    Ref<SceneObject> _activeBtn;
    Ref<Label> _timerText;
    Ref<Label> _coinsText;
    Ref<Animator> _animator;  ///< States "Idle", "CollectReady" and "ReadyNewHarvesting"; may be absent.
    float _ellapsedTime = 0;
    bool _active = false;
    bool _isDisableHarvestingActivationLogic = false;
    DIVar<profile::IHarvestingManager> _harvestingManager;
};

/// The hourly bonus's icon flying from where a popup shows it to the button on the map.
class FlyingHourlyBonus final : public Component {
public:
    static constexpr float FLIGHT_TIME = 1.0f;

    static void Describe(Schema<FlyingHourlyBonus>& schema);

    /// From a world position; `onComplete` when the icon reaches the button.
    void Fly(Vec2 from, std::function<void()> onComplete);

private:
    Ref<FlyingResourceObj> _flyingObj;
    Ref<MainHourlyBonusBtn> _mainHourlyBonusBtn;
};

using IMainHourlyBonusBtn = MainHourlyBonusBtn;
using IFlyingHourlyBonus = FlyingHourlyBonus;

}  // namespace ottra::map
