/*
 * Saves, restores and pictures the three attachments. Serialize_w stores each field under an enum
 * key, and Deserialize_w reads the same keys back into an object that already exists, so a new
 * field has to be added to both. Id and kind are not written here.
 */
#include "model/tripeaks/cards/Attachments.h"

#include "model/tripeaks/Snapshots.h"

namespace ottra::model {

namespace {

// Each attachment has its own keys, so the two IS_ACTIVE entries are unrelated and need not share
// a position.
enum class eMsgBomb { STEPS_COUNT, IS_ACTIVE };
enum class eMsgClew { IS_ACTIVE, CAT_ID };
enum class eMsgLeaves { STATE };

}  // namespace

ModelBase::BloodsuckerViewPtr ModelTriPeaks::BSBomb::CreateBSForView() const {
    return std::make_shared<BSBombView>(Id(), CreateCardForView(), _stepsCount);
}

std::optional<Msg<>> ModelTriPeaks::BSBomb::Serialize_w() const {
    Msg<eMsgBomb> msg;
    msg.Set(eMsgBomb::STEPS_COUNT, _stepsCount);
    msg.Set(eMsgBomb::IS_ACTIVE, _isActive);
    return msg;
}

void ModelTriPeaks::BSBomb::Deserialize_w(const Msg<>& saved) {
    const auto msg = saved.To<eMsgBomb>();
    // Goes through the setter to keep the rule that steps never drop below 0: a saved -2 becomes
    // 0.
    SetStepsCount(msg.GetInt(eMsgBomb::STEPS_COUNT));
    _isActive = msg.GetBool(eMsgBomb::IS_ACTIVE);
}

ModelBase::BloodsuckerViewPtr ModelTriPeaks::BSCatClew::CreateBSForView() const {
    return std::make_shared<BSCatClewView>(Id(), CreateCardForView(), _catId);
}

std::optional<Msg<>> ModelTriPeaks::BSCatClew::Serialize_w() const {
    Msg<eMsgClew> msg;
    msg.Set(eMsgClew::IS_ACTIVE, _isActive);
    msg.Set(eMsgClew::CAT_ID, _catId);
    return msg;
}

void ModelTriPeaks::BSCatClew::Deserialize_w(const Msg<>& saved) {
    const auto msg = saved.To<eMsgClew>();
    _isActive = msg.GetBool(eMsgClew::IS_ACTIVE);
    _catId = msg.GetInt(eMsgClew::CAT_ID);
}

ModelBase::BloodsuckerViewPtr ModelTriPeaks::BSLeaves::CreateBSForView() const {
    return std::make_shared<BSLeavesView>(Id(), CreateCardForView());
}

std::optional<Msg<>> ModelTriPeaks::BSLeaves::Serialize_w() const {
    Msg<eMsgLeaves> msg;
    msg.Set(eMsgLeaves::STATE, _state);
    return msg;
}

void ModelTriPeaks::BSLeaves::Deserialize_w(const Msg<>& saved) {
    // Restoring DELETED at once lets the card go again, since the IsCan checks compare this state
    // directly.
    _state = saved.To<eMsgLeaves>().GetEnum<eLeaveState>(eMsgLeaves::STATE);
}

}  // namespace ottra::model
