#pragma once

#include <algorithm>
#include <vector>

#include "base/Assert.h"
#include "core/UpdatableValue.h"

namespace ottra {

/// A token by which updates are held back; only its address counts.
class Locker {};

class IDeferredLocker {
public:
    virtual ~IDeferredLocker() = default;

    virtual void Push(const Locker& locker) = 0;
    /// Applies the updates that this locker holds, and no others.
    virtual void Pop(const Locker& locker) = 0;
};

/// Follows an observable value, but gives its updates to the newest locker while there is one.
/// Popping lockers newest first therefore ends on an older value.
template <class T>
class Deferred final : public IUpdatableValue<T>, public IDeferredLocker {
public:
    explicit Deferred(const IUpdatableValue<T>& followed) : _value(followed.Value()) {
        followed.OnUpdate().Subscribe(this, &Deferred::OnSelfUpdate);
    }
    Deferred(const Deferred&) = delete;

    T Value() const override { return _value; }
    const Event<T>& OnUpdate() const override { return _onUpdate; }

    void Push(const Locker& locker) override {
        if (Assert::Check(Find(locker) == _lockers.end(), "Locker has alredy pushed")) {
            _lockers.push_back({&locker, {}});
        }
    }

    void Pop(const Locker& locker) override {
        const auto found = Find(locker);
        if (found == _lockers.end()) {
            return;
        }
        const std::vector<T> updates = std::move(found->updates);
        _lockers.erase(found);
        for (const T& value : updates) {
            OnSelfUpdateProc(value);
        }
    }

private:
    struct sLocker {
        const Locker* locker;
        std::vector<T> updates;  ///< Oldest first.
    };

    auto Find(const Locker& locker) { return std::ranges::find(_lockers, &locker, &sLocker::locker); }

    void OnSelfUpdate(T value) {
        if (_lockers.empty()) {
            OnSelfUpdateProc(value);
        } else {
            _lockers.back().updates.push_back(value);
        }
    }

    void OnSelfUpdateProc(T value) {
        _value = value;
        _onUpdate.Raise(value);
    }

    T _value;
    std::vector<sLocker> _lockers;
    Event<T> _onUpdate;
};

}  // namespace ottra
