#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/deferred/DefferedValue.h"

namespace ottra {

template <class T>
using IDefferedState = IDefferedValue<T>;

/// A state with a real side, which lies with the owner, and a shown side, which goes through the same states in the
/// same order but waits while a locker is held.
template <class T>
class BaseState final : public IDefferedLocker {
public:
    BaseState(std::function<T()> onGet, std::function<void(T)> onSet)
        : _onGet(std::move(onGet)), _onSet(std::move(onSet)), _shown(_onGet()) {}
    BaseState(const BaseState&) = delete;

    T pr_State() const { return _onGet(); }
    const Event<T>& ev_Change() const { return _onChange; }
    const IDefferedState<T>& pr_Deffered() const { return _shown; }

    /// Writing the present state does nothing.
    void SetState(T state) {
        if (state == pr_State()) {
            return;
        }
        _onSet(state);
        _onChange.Raise(state);
        _calls.CallOrPush([this, state] { _shown.MoveTo(state); });
    }

    void PushLocker(const std::string& id) override { _calls.PushLocker(id); }
    void PopLocker(const std::string& id) override { _calls.PopLocker(id); }

private:
    std::function<T()> _onGet;
    std::function<void(T)> _onSet;
    IDefferedState<T> _shown;
    Event<T> _onChange;
    DefferedCall _calls;
};

template <class TEnum>
using EnumState = BaseState<TEnum>;

}  // namespace ottra
