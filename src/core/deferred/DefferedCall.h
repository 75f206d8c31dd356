#pragma once

#include <string>
#include <vector>

#include "core/deferred/DefferedMethod.h"

namespace ottra {

/// The side of a `DefferedCall` that is seen by whoever wants to hold its calls back.
class IDefferedCall {
public:
    virtual ~IDefferedCall() = default;

    /// An id that is held already warns and changes nothing.
    virtual void PushLocker(const std::string& id) = 0;
    /// Releases that locker and every one pushed after it, and runs their calls in the order in which they came.
    /// An id that is not held is ignored.
    virtual void PopLocker(const std::string& id) = 0;
};

/// Holds calls back behind a stack of named lockers.
class DefferedCall final : public IDefferedCall {
public:
    void PushLocker(const std::string& id) override;
    void PopLocker(const std::string& id) override;

    IDefferedCall& GetIIDefferedCall() { return *this; }
    /// False while held calls are being run, so that what they do in turn is done at once.
    bool IsLock() const { return !_lockers.empty() && !_isForcedUnlock; }
    /// Gives the call to the newest locker. Without one it is lost.
    void Push(IDefferedMethod callBack);
    /// Holds the call if `IsLock`, else makes it now.
    void CallOrPush(IDefferedMethod callBack);

private:
    struct DefferedCallContainer {
        std::string lockId;
        std::vector<IDefferedMethod> methods;
    };

    std::vector<DefferedCallContainer> _lockers;  ///< Oldest first.
    bool _isForcedUnlock = false;
};

using IDefferedCallInternal = DefferedCall;

}  // namespace ottra
