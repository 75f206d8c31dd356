/*
 * Stores calls under the newest locker and runs them when it is released. While a release runs, a
 * raised flag makes `CallOrPush` call at once, even if older lockers remain. `Push` ignores that
 * flag.
 */
#include "core/deferred/DefferedCall.h"

#include <algorithm>
#include <utility>

#include "base/Assert.h"

namespace ottra {
namespace {

/// Keeps a flag raised for a scope, however that is left.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag), _wasRaised(std::exchange(flag, true)) {}
    RaisedFlag(const RaisedFlag&) = delete;
    // Restores the earlier value rather than false, so a `PopLocker` nested in a running call does
    // not end the outer release.
    ~RaisedFlag() { _flag = _wasRaised; }

private:
    bool& _flag;
    bool _wasRaised;
};

}  // namespace

void DefferedCall::PushLocker(const std::string& id) {
    const bool isNew = std::ranges::count(_lockers, id, &DefferedCallContainer::lockId) == 0;
    if (Assert::Check(isNew, "DefferedCall: Duplicated id: {}", id)) {
        _lockers.push_back({id, {}});
    }
}

void DefferedCall::PopLocker(const std::string& id) {
    // With a, b and c held, popping b gives 1 and releases b, then c. An unknown id gives the
    // size, so the loop is skipped.
    const auto place = std::ranges::find(_lockers, id, &DefferedCallContainer::lockId) - _lockers.begin();
    const RaisedFlag releasing(_isForcedUnlock);
    // A running call may push another locker, which this same loop then reaches.
    while (place < std::ssize(_lockers)) {
        // Taken out before its calls run, since they may push or pop lockers themselves.
        const DefferedCallContainer released = std::move(*(_lockers.begin() + place));
        _lockers.erase(_lockers.begin() + place);
        for (const IDefferedMethod& method : released.methods) {
            method();
        }
    }
}

void DefferedCall::Push(IDefferedMethod callBack) {
    if (!_lockers.empty()) {
        _lockers.back().methods.push_back(std::move(callBack));
    }
}

void DefferedCall::CallOrPush(IDefferedMethod callBack) {
    if (IsLock()) {
        Push(std::move(callBack));
    } else {
        callBack();
    }
}

}  // namespace ottra
