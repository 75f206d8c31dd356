/*
 * Maps the screen's aspect to a blend factor, read afresh on each call.
 */
#include "ui/screen/WideCoefManager.h"

#include "base/Assert.h"
#include "ui/screen/ResolutionManager.h"

namespace ottra {

WideCoefManager::WideCoefManager(float wideLimit, float squareLimit)
    : _wideLimit(wideLimit), _squareLimit(squareLimit) {
    Assert::Check(wideLimit >= squareLimit, "");
}

float WideCoefManager::WideCoef() const {
    // Equal limits leave no range to divide by, so every screen then counts as wide.
    if (_wideLimit - _squareLimit < EPSILON) {
        return 1;
    }
    return InverseLerp(_squareLimit, _wideLimit, ResolutionManager::Inst()->Aspect());
}

const Event<>& WideCoefManager::OnUpdate() const {
    return ResolutionManager::Inst()->OnResolutionChange();
}

}  // namespace ottra
