#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/OrderedMap.h"

// The containers that the profile is made of. Each knows its default and its JSON form.

namespace ottra::profile {

class IObfus {
public:
    IObfus() = default;
    IObfus(const IObfus&) = delete;
    IObfus& operator=(const IObfus&) = delete;
    virtual ~IObfus() = default;

    virtual void ResetToDefault() = 0;
    virtual Json Serialize() const = 0;
    /// False for JSON of the wrong kind, or a text that does not parse.
    virtual bool Deserialize(const Json& json) = 0;
};

/// One value. Numbers, and the ticks of a time, are stored as JSON strings. A failed read changes nothing.
template <class T>
class ObfusVal final : public IObfus {
public:
    explicit ObfusVal(T defaultValue = T()) : _val(defaultValue), _defVal(std::move(defaultValue)) {}

    const T& Value() const { return _val; }
    void SetValue(T value) { _val = std::move(value); }

    void ResetToDefault() override { _val = _defVal; }
    Json Serialize() const override;
    bool Deserialize(const Json& json) override;

private:
    T _val;
    T _defVal;
};

using ObfusBool = ObfusVal<bool>;
using ObfusInt = ObfusVal<int>;
using ObfusUInt = ObfusVal<std::uint32_t>;
using ObfusLong = ObfusVal<std::int64_t>;
using ObfusULong = ObfusVal<std::uint64_t>;
using ObfusFloat = ObfusVal<float>;
using ObfusString = ObfusVal<std::string>;
using ObfusTime = ObfusVal<DateTime>;

/// Adds to a counter, which wraps around rather than overflow.
void Increase(ObfusInt& counter, int amount = 1);

/// What lists share, whatever their elements. A failed read keeps the elements before the one that failed.
class ObfusArrBase : public IObfus {
public:
    int Count() const { return static_cast<int>(_arr.size()); }
    void RemoveAt(int index) { _arr.erase(_arr.begin() + index); }
    void Clear() { _arr.clear(); }

    void ResetToDefault() final { Clear(); }
    Json Serialize() const final;
    bool Deserialize(const Json& json) final;

protected:
    virtual std::unique_ptr<IObfus> CreateElement() const = 0;

    std::vector<std::unique_ptr<IObfus>> _arr;
};

/// A list of values or nodes, empty by default. An element stays where it is until it is removed.
template <class T>
class ObfusArr final : public ObfusArrBase {
public:
    const T& operator[](int index) const { return static_cast<const T&>(*_arr.at(index)); }
    T& operator[](int index) { return static_cast<T&>(*_arr.at(index)); }

    /// These construct the new element from `args`.
    T& Add(auto... args) { return Insert(Count(), std::move(args)...); }
    T& Insert(int index, auto... args) {
        _arr.insert(_arr.begin() + index, std::make_unique<T>(std::move(args)...));
        return (*this)[index];
    }

    /// A view of the elements as `const T&`.
    auto Items() const {
        return _arr | std::views::transform([](const auto& item) -> const T& { return static_cast<const T&>(*item); });
    }

    /// The first element for which `property` gives `wanted`.
    std::optional<int> IndexOf(const auto& wanted, auto property) const {
        for (int i = 0; i < Count(); ++i) {
            if (((*this)[i].*property)() == wanted) {
                return i;
            }
        }
        return std::nullopt;
    }

    /// For lists of plain values.
    bool Contains(const auto& value) const { return IndexOf(value, &T::Value).has_value(); }

private:
    std::unique_ptr<IObfus> CreateElement() const override { return std::make_unique<T>(); }
};

/// What maps share, whatever their elements. A failed read keeps the entries before the one that failed.
class ObfusMapBase : public IObfus {
public:
    int Count() const { return static_cast<int>(_map.size()); }
    bool ContainsKey(std::string_view key) const { return _map.Contains(key); }
    /// In the order in which they were added.
    auto Keys() const { return _map | std::views::keys; }

    void ResetToDefault() final { _map.clear(); }
    Json Serialize() const final;
    bool Deserialize(const Json& json) final;

protected:
    virtual std::unique_ptr<IObfus> CreateElement() const = 0;

    OrderedMap<std::string, std::unique_ptr<IObfus>> _map;
};

/// Values or nodes by name, empty by default.
template <class T>
class ObfusMap final : public ObfusMapBase {
public:
    const T& operator[](std::string_view key) const { return static_cast<const T&>(*_map.At(key)); }
    T& operator[](std::string_view key) { return static_cast<T&>(*_map.At(key)); }

    /// Adds or replaces the element, constructed from `args`.
    T& Set(std::string key, auto... args) {
        return static_cast<T&>(*_map.Set(std::move(key), std::make_unique<T>(std::move(args)...)));
    }

private:
    std::unique_ptr<IObfus> CreateElement() const override { return std::make_unique<T>(); }
};

}  // namespace ottra::profile
