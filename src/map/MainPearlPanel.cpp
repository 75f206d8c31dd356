/*
 * Keeps the pearl counters and the panel's visibility in step with the profile, through
 * subscriptions made one frame after start. Other code reaches the panel through `_inst`, raises
 * it above other canvases with named lockers, and asks it for the flight of spent pearls. That
 * flight only shows pearls leaving; the balance itself is not touched here.
 */
#include "map/MainPearlPanel.h"

#include <memory>
#include <utility>

#include "engine/layout/Canvas.h"
#include "engine/schema/Schema.h"
#include "ui/widgets/AnimatedCounter.h"
#include "ui/widgets/FlyingResource.h"

namespace ottra::map {

void MainPearlPanel::Describe(Schema<MainPearlPanel>& schema) {
    schema.Required("counters", &MainPearlPanel::_counters);
    schema.Field("base", &MainPearlPanel::_base);
    schema.Field("flyingPearls", &MainPearlPanel::_flyingPearls);
}

void MainPearlPanel::OnStart() {
    if (!_inst) {
        _inst = Ref(this);
    }
    _selfCanvas = GetComponent<Canvas>();
    StartRoutine(Follow());
}

Routine MainPearlPanel::Follow() {
    co_await NextFrame{};
    _manager->Pearls().OnUpdate().Subscribe(this, &MainPearlPanel::ShowPearls);
    // The subscription brings later changes; this call shows the value that stands now. The level
    // below is handled the same way.
    ShowPearls(_manager->Pearls().Value());
    _gameProgressManager->OnUpdateMaxOpenedLevelId().Subscribe(this, &MainPearlPanel::ApplyMaxOpenedLevel);
    ApplyMaxOpenedLevel(_gameProgressManager->MaxOpenedLevelId());
}

void MainPearlPanel::OnDestroy() {
    // A second panel leaves `_inst` to the first, so its end must not clear the pointer.
    if (_inst.Get() == this) {
        _inst = nullptr;
    }
}

void MainPearlPanel::ShowPearls(int pearls) {
    for (const Ref<AnimatedCounter>& counter : _counters) {
        counter->SetValue(pearls);
    }
}

void MainPearlPanel::ApplyMaxOpenedLevel(int level) {
    if (_base) {
        // The panel appears one level after the configured one: with a start of 20 it shows from
        // level 21.
        _base->SetActive(level >= _conf->LevelGlobal().PearlsStartWith() + 1);
    }
}

void MainPearlPanel::PushMoveLocker(std::string id, bool isMoveUp) {
    _moveLocker.Push(std::move(id), isMoveUp);
    ApplyMoveLockers();
}

void MainPearlPanel::PopMoveLocker(std::string_view id) {
    _moveLocker.Pop(id);
    ApplyMoveLockers();
}

Vec2 MainPearlPanel::Pos() const {
    return _base ? _base->GetTransform().Position() : GetTransform().Position();
}

void MainPearlPanel::AnimateRemovePearls(Vec2 to, std::function<void()> onFirstPearlMoved,
                                         std::function<void()> onComplete) {
    // Without a flight to show, the first pearl is told together with the end.
    const auto firstMoved = std::make_shared<std::function<void()>>(std::move(onFirstPearlMoved));
    // Both callbacks below share one function object, and it is emptied before it is called, so
    // whichever comes first runs it and the other finds nothing.
    const auto tellFirst = [firstMoved] {
        if (*firstMoved) {
            std::exchange(*firstMoved, {})();
        }
    };
    auto onProgress = Guard([tellFirst](int) { tellFirst(); });
    auto finish = Guard([tellFirst, onComplete = std::move(onComplete)] {
        // Covers a flight that ends without any progress call, so that the first-pearl callback
        // still comes before `onComplete`.
        tellFirst();
        if (onComplete) {
            onComplete();
        }
    });
    if (!_flyingPearls) {
        finish();
        return;
    }
    _flyingPearls->Run(0, FLYING_PEARLS, Pos(), to, std::move(onProgress), std::move(finish));
}

void MainPearlPanel::ApplyMoveLockers() {
    if (!_selfCanvas) {
        return;
    }
    // Worked out afresh after every push and pop, so one locker's removal does not lower a panel
    // that the remaining ones still raise.
    const bool isRaised = _moveLocker.IsRaised();
    _selfCanvas->SetOverrideSorting(isRaised);
    if (isRaised) {
        _selfCanvas->SetSortingOrder(CoinsPanel::RAISED_ORDER);
    }
}

}  // namespace ottra::map
