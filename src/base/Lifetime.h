#pragma once

#include <type_traits>
#include <utility>

namespace ottra {

class Lifetime;

/// Tells whether a `Lifetime` still lasts. Cheap to copy, and safe to keep after the lifetime has ended.
class LifeToken {
public:
    /// A token of nothing: never alive.
    LifeToken() = default;
    LifeToken(const LifeToken& other) : LifeToken(other._state) {}
    LifeToken(LifeToken&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    LifeToken& operator=(LifeToken other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~LifeToken();

    bool IsAlive() const { return _state != nullptr && _state->isAlive; }

    /// Equal when both stem from the same lifetime, ended or not.
    bool operator==(const LifeToken&) const = default;

private:
    friend class Lifetime;

    /// Counted without atomics: the game has one thread.
    struct State {
        int holders = 0;
        bool isAlive = true;
    };

    explicit LifeToken(State* state) : _state(state) {
        if (_state != nullptr) {
            ++_state->holders;
        }
    }

    State* _state = nullptr;
};

/// What `Ref`s point at, and what owns subscriptions and guarded callbacks. Derive from it, or keep one as a member.
/// A copy has a lifetime of its own.
class Lifetime {
public:
    Lifetime();
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime();

    const LifeToken& Token() const { return _token; }

    /// Wraps a callback that is stored elsewhere, so that it does nothing once this object is gone.
    /// A callback with a result then answers that type's default value.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [token = _token, callback = std::move(callback)]<class... Args>(
                   Args&&... args) mutable -> std::invoke_result_t<Callback&, Args...> {
            if (token.IsAlive()) {
                return callback(std::forward<Args>(args)...);
            }
            return std::invoke_result_t<Callback&, Args...>();
        };
    }

protected:
    /// Turns every token false ahead of the destructor.
    void EndLifetime();

private:
    LifeToken _token;
};

namespace detail {
[[noreturn]] void ThrowNoLifetime();
}

/// The lifetime of `object`, which may be known only by an interface. Throws if its class has none.
template <class T>
const Lifetime& LifetimeOf(const T& object) {
    if constexpr (std::is_base_of_v<Lifetime, T>) {
        return object;
    } else {
        static_assert(std::is_polymorphic_v<T> && !std::is_final_v<T>, "Derive this class from Lifetime");
        const auto* lifetime = dynamic_cast<const Lifetime*>(&object);
        if (lifetime == nullptr) {
            detail::ThrowNoLifetime();
        }
        return *lifetime;
    }
}

/// A temporary's lifetime would end with the statement.
template <class T>
const Lifetime& LifetimeOf(const T&&) = delete;

}  // namespace ottra
