#pragma once

#include <algorithm>
#include <optional>

#include "model/engine/cards/Bloodsucker.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Once armed it counts the player's moves down, and ends the level unless its card is taken in time.
class ModelTriPeaks::BSBomb final : public Bloodsucker {
public:
    explicit BSBomb(int id = UNKNOWN_CARD_ID, int stepsCount = 0)
        : Bloodsucker(id, eBloodsucker::BOMB), _stepsCount(std::max(stepsCount, 0)) {}

    /// Never below 0.
    int StepsCount() const { return _stepsCount; }
    void SetStepsCount(int stepsCount) { _stepsCount = std::max(stepsCount, 0); }
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }

    BloodsuckerViewPtr CreateBSForView() const override;

private:
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    int _stepsCount;
    bool _isActive = false;
};

/// A ball of wool. Once shown, it rolls to its cat when its card is taken.
class ModelTriPeaks::BSCatClew final : public Bloodsucker {
public:
    explicit BSCatClew(int id = UNKNOWN_CARD_ID, int catId = 0)
        : Bloodsucker(id, eBloodsucker::CAT_CLEW), _catId(catId) {}

    int CatId() const { return _catId; }
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }

    BloodsuckerViewPtr CreateBSForView() const override;

private:
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    int _catId;
    bool _isActive = false;
};

/// Keep their card on the field until a fitting card from the used pile has been spent on them.
class ModelTriPeaks::BSLeaves final : public Bloodsucker {
public:
    explicit BSLeaves(int id = UNKNOWN_CARD_ID) : Bloodsucker(id, eBloodsucker::LEAVES) {}

    eLeaveState State() const { return _state; }
    void SetState(eLeaveState state) { _state = state; }

    bool IsCanAutoTake() const override { return _state == eLeaveState::DELETED; }
    bool IsPotentialCanTakeFromField() const override { return _state == eLeaveState::DELETED; }
    bool IsCanBeRemovedWithBoost() const override { return _state == eLeaveState::DELETED; }
    BloodsuckerViewPtr CreateBSForView() const override;

private:
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    eLeaveState _state = eLeaveState::HIDDEN;
};

}  // namespace ottra::model
