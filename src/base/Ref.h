#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "base/Lifetime.h"

namespace ottra {

/// Thrown on using a `Ref` that is empty or whose target is gone.
class DeadRefError final : public std::logic_error {
public:
    DeadRefError(const std::type_info& refType, bool wasSet);
};

/// A pointer that owns nothing and turns false once its target is gone. `T` may be an interface, and may be incomplete
/// wherever the `Ref` is only kept, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _token(target != nullptr ? LifetimeOf(*target).Token() : LifeToken()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _token(other.Token()) {}

    /// For a target whose life is told by another object's token.
    Ref(T* target, LifeToken token) : _target(target), _token(std::move(token)) {}

    /// The target, or null when there is none any more. Don't keep the pointer beyond the frame.
    T* Get() const { return _token.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _token.IsAlive(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_token.IsAlive()) {
            throw DeadRefError(typeid(Ref), _target != nullptr);
        }
        return *_target;
    }

    /// The same target as a `U`; empty when it is gone or is no `U`.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        if (U* target = dynamic_cast<U*>(Get())) {
            result._target = target;
            result._token = _token;
        }
        return result;
    }

    const LifeToken& Token() const { return _token; }

    /// Compares the targets; all dead and empty `Ref`s are equal to each other and to null.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    T* _target = nullptr;
    LifeToken _token;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace ottra
