#include "map/MainPearlPanel.h"

#include "engine/layout/Canvas.h"
#include "engine/schema/Schema.h"
#include "ui/widgets/AnimatedCounter.h"

namespace ottra::map {

void MainPearlPanel::Describe(Schema<MainPearlPanel>& schema) {
    schema.Required("counters", &MainPearlPanel::_counters);
    schema.Field("base", &MainPearlPanel::_base);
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
    ShowPearls(_manager->Pearls().Value());
    _gameProgressManager->OnUpdateMaxOpenedLevelId().Subscribe(this, &MainPearlPanel::ApplyMaxOpenedLevel);
    ApplyMaxOpenedLevel(_gameProgressManager->MaxOpenedLevelId());
}

void MainPearlPanel::OnDestroy() {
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

void MainPearlPanel::ApplyMoveLockers() {
    if (!_selfCanvas) {
        return;
    }
    const bool isRaised = _moveLocker.IsRaised();
    _selfCanvas->SetOverrideSorting(isRaised);
    if (isRaised) {
        _selfCanvas->SetSortingOrder(CoinsPanel::RAISED_ORDER);
    }
}

}  // namespace ottra::map
