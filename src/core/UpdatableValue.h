#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "base/Event.h"
#include "base/Lifetime.h"
#include "base/Numbers.h"

namespace ottra {

/// An amount that can be read and watched, such as the player's gold.
template <class T>
class IUpdatableValue : public virtual Lifetime {
public:
    virtual T Value() const = 0;
    /// Raised with the new amount after every write, even one that changes nothing.
    virtual const Event<T>& OnUpdate() const = 0;

    /// Sum and negation, wrapping around instead of overflowing.
    static T Add(T a, T b) { return WrappingAdd(a, b); }
    static T Inv(T value) { return WrappingSubtract(T{}, value); }
};

template <class T>
class IUpdatableValueWritable : public IUpdatableValue<T> {
public:
    virtual void SetValue(T value) = 0;
    void Increase(T amount) { SetValue(this->Add(this->Value(), amount)); }
};

/// Watches an amount that is stored elsewhere. Its owner writes it through a short-lived `Writable`:
///
///     _gold.GetWritable([&](int gold) { profile.SetGold(gold); }).SetValue(_gold.Value() - price);
template <class T>
class UpdatableValue final : public IUpdatableValue<T> {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    /// Tells those who were subscribed to the owner when it was made, and nobody who has subscribed there since.
    class Writable final : public IUpdatableValueWritable<T> {
    public:
        Writable(Getter onGet, Setter onSet, Event<T> onUpdate)
            : _onGet(std::move(onGet)), _onSet(std::move(onSet)), _onUpdate(std::move(onUpdate)) {}

        T Value() const override { return _onGet(); }
        const Event<T>& OnUpdate() const override { return _onUpdate; }
        void SetValue(T value) override {
            _onSet(value);
            _onUpdate.Raise(value);
        }

    private:
        Getter _onGet;
        Setter _onSet;
        Event<T> _onUpdate;
    };

    explicit UpdatableValue(Getter onGet) : _onGet(std::move(onGet)) {}

    T Value() const override { return _onGet(); }
    const Event<T>& OnUpdate() const override { return _onUpdate; }
    Writable GetWritable(Setter onSet) const { return Writable(_onGet, std::move(onSet), _onUpdate.Clone()); }

private:
    Getter _onGet;
    Event<T> _onUpdate;
};

using UpdatableValueInt = UpdatableValue<int>;
using UpdatableValueLong = UpdatableValue<std::int64_t>;

}  // namespace ottra
