#pragma once

#include <memory>
#include <utility>

#include "base/Event.h"

namespace ottra {

/// The state pattern: one current object of class `TState` (a `State`), and a context that all states share.
template <class TEnumState, class TContext, class TState>
class StateManager {
public:
    StateManager(TContext context, std::shared_ptr<TState> defaultState)
        : _context(std::move(context)), _current(std::move(defaultState)) {
        pr_CurrentState()->Init(*this);
    }
    StateManager(const StateManager&) = delete;

    /// A state may call this while it is being initialised; it lives until that returns.
    void ChangeState(std::shared_ptr<TState> nextState) {
        const std::shared_ptr<TState> previous = _current;
        previous->Dispose();
        _current = nextState;
        nextState->Init(*this);
        _onChangeState.Raise(nextState->pr_State());
    }

    TContext& pr_Context() { return _context; }
    std::shared_ptr<TState> pr_CurrentState() const { return _current; }
    const Event<TEnumState>& ev_OnChangeState() const { return _onChangeState; }

private:
    TContext _context;
    std::shared_ptr<TState> _current;
    Event<TEnumState> _onChangeState;
};

template <class TEnumState, class TContext, class TState>
using IStateManager = StateManager<TEnumState, TContext, TState>;

template <class TEnumState, class TContext, class TState>
class State {
public:
    using Manager = StateManager<TEnumState, TContext, TState>;

    explicit State(TEnumState state) : _state(state) {}
    virtual ~State() = default;

    void Init(Manager& manager) {
        _manager = &manager;
        Init_w();
    }
    /// Called when another state is about to take over.
    virtual void Dispose() {}

    TEnumState pr_State() const { return _state; }
    /// These two only from `Init_w` on.
    Manager& pr_Manager() const { return *_manager; }
    TContext& pr_Context() const { return _manager->pr_Context(); }

protected:
    virtual void Init_w() {}

private:
    TEnumState _state;
    Manager* _manager = nullptr;
};

}  // namespace ottra
