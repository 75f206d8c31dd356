#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "base/Event.h"
#include "core/deferred/DefferedCall.h"

// Numbers with two sides. The real side lies with the owner and changes at once. The shown side moves by the same
// amounts, but while a locker is held its moves wait, so that a counter can lag behind until the coins have landed.

namespace ottra {

using IDefferedLocker = IDefferedCall;

/// The shown side of a number.
template <class T>
class IDefferedValue {
public:
    explicit IDefferedValue(T value) : _value(value) {}

    T pr_Value() const { return _value; }
    const Event<T>& ev_Change() const { return _onChange; }

    void MoveTo(T value) {
        _value = value;
        _onChange.Raise(value);
    }

private:
    T _value;
    Event<T> _onChange;
};

/// The real side of a number, held between two bounds, as readers see it. A write that changes nothing raises nothing.
template <class T>
class IValueRead : public IDefferedLocker {
public:
    IValueRead(std::function<T()> onGet, std::function<void(T)> onSet, T minValue, T maxValue)
        : _onGet(std::move(onGet)),
          _onSet(std::move(onSet)),
          _minValue(minValue),
          _maxValue(maxValue),
          _shown(_onGet()) {}
    IValueRead(const IValueRead&) = delete;

    T pr_Value() const { return _onGet(); }
    const Event<T>& ev_Change() const { return _onChange; }
    const IDefferedValue<T>& pr_Deffered() const { return _shown; }

    void PushLocker(const std::string& id) override { _calls.PushLocker(id); }
    void PopLocker(const std::string& id) override { _calls.PopLocker(id); }

protected:
    /// Wide enough that a sum cannot overflow before it is brought into range.
    using Wide = std::conditional_t<std::is_integral_v<T>, std::int64_t, T>;

    /// Answers the change that was really made.
    Wide ChangeTo(Wide wanted) {
        const T value = wanted < _minValue ? _minValue : wanted > _maxValue ? _maxValue : static_cast<T>(wanted);
        const Wide change = Wide{value} - pr_Value();
        if (change != 0) {
            _onSet(value);
            _onChange.Raise(value);
            _calls.CallOrPush([this, change] { _shown.MoveTo(static_cast<T>(_shown.pr_Value() + change)); });
        }
        return change;
    }

    Wide ChangeBy(Wide amount) { return ChangeTo(pr_Value() + amount); }

private:
    std::function<T()> _onGet;
    std::function<void(T)> _onSet;
    T _minValue;
    T _maxValue;
    IDefferedValue<T> _shown;
    Event<T> _onChange;
    DefferedCall _calls;
};

template <class T>
class BaseValue final : public IValueRead<T> {
public:
    using IValueRead<T>::IValueRead;

    void SetValue(T value) { this->ChangeTo(value); }
    void Inc(T amount) { this->ChangeBy(amount); }
    void Dec(T amount) { this->ChangeBy(-typename BaseValue::Wide{amount}); }
};

/// A number whose every change says what it was for.
template <class T, class TEnumTarget>
class BaseValueTarget final : public IValueRead<T> {
public:
    using IValueRead<T>::IValueRead;
    using Params = std::map<std::string, std::string>;

    void Inc(T amount, TEnumTarget target, const Params& additionalParams) {
        Report(this->ChangeBy(amount), target, true, additionalParams);
    }
    void Dec(T amount, TEnumTarget target, const Params& additionalParams) {
        Report(-this->ChangeBy(-Wide{amount}), target, false, additionalParams);
    }

    /// The increase or decrease really made, its target, whether it was an `Inc`, and its parameters. Never held back.
    const Event<T, TEnumTarget, bool, const Params&>& ev_ChangeTarget() const { return _onChangeTarget; }

private:
    using typename IValueRead<T>::Wide;

    void Report(Wide amount, TEnumTarget target, bool isInc, const Params& additionalParams) {
        if (amount != 0) {
            _onChangeTarget.Raise(static_cast<T>(amount), target, isInc, additionalParams);
        }
    }

    Event<T, TEnumTarget, bool, const Params&> _onChangeTarget;
};

using IntValue = BaseValue<int>;
using FloatValue = BaseValue<float>;
template <class TEnumTarget>
using IntValueTarget = BaseValueTarget<int, TEnumTarget>;
template <class TEnumTarget>
using FloatValueTarget = BaseValueTarget<float, TEnumTarget>;

template <class T>
using IValueWrite = BaseValue<T>;
template <class T, class TEnumTarget>
using IValueWriteTarget = BaseValueTarget<T, TEnumTarget>;

}  // namespace ottra
