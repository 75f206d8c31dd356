#include "model/engine/cards/BloodsuckerManager.h"

#include <algorithm>

#include "model/engine/Context.h"
#include "model/engine/Saving.h"
#include "model/engine/cards/BloodsuckerFactory.h"

namespace ottra::model {

namespace {

enum class eMsg { BLOODSUCKERS };

}  // namespace

bool ModelBase::BloodsuckerManager::IsCanAutoTake() const {
    return std::ranges::all_of(_bloodsuckers, &Bloodsucker::IsCanAutoTake);
}

bool ModelBase::BloodsuckerManager::IsPotentialCanTakeFromField() const {
    return std::ranges::all_of(_bloodsuckers, &Bloodsucker::IsPotentialCanTakeFromField);
}

bool ModelBase::BloodsuckerManager::IsCanBeRemovedWithBoost() const {
    return std::ranges::all_of(_bloodsuckers, &Bloodsucker::IsCanBeRemovedWithBoost);
}

void ModelBase::BloodsuckerManager::Add(std::unique_ptr<Bloodsucker> bloodsucker) {
    _bloodsuckers.emplace_back(std::move(bloodsucker))->OnAddedToCard(_card);
}

Msg<> ModelBase::BloodsuckerManager::Serialize() const {
    Msg<eMsg> msg;
    Arr records = msg.CreateNetArray(eMsg::BLOODSUCKERS);
    for (const auto& bloodsucker : _bloodsuckers) {
        records.Add(_context.BloodsuckerFactory().Serialize(*bloodsucker));
    }
    return msg;
}

void ModelBase::BloodsuckerManager::Deserialize(const Msg<>& saved) {
    _bloodsuckers.clear();
    for (const Msg<>& record : RequireMessages(saved.To<eMsg>(), eMsg::BLOODSUCKERS)) {
        Add(_context.BloodsuckerFactory().Deserialize(record));
    }
}

}  // namespace ottra::model
