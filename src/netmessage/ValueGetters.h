#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "netmessage/Val.h"

namespace ottra {

/// Warns unless `value` is of the wanted kind.
void CheckNetValueType(const Val& value, eNetValueType wanted);

/// The typed reading shared by messages (by key) and arrays (by index). Nothing here throws.
///
/// `Container` supplies `GetNetValue(key)`, `ReportMissing(key)` and `WARNS_DESPITE_DEFAULT`.
template <class Container, class Key>
class ValueGetters {
public:
    // A value that must be there. A missing one warns and gives 0; one of another kind warns and is converted.
    std::int32_t GetInt(Key key) const { return Required<std::int32_t>(key); }
    std::uint32_t GetUInt(Key key) const { return Required<std::uint32_t>(key); }
    std::int64_t GetLong(Key key) const { return Required<std::int64_t>(key); }
    std::uint64_t GetULong(Key key) const { return Required<std::uint64_t>(key); }
    float GetFloat(Key key) const { return Required<float>(key); }
    double GetDouble(Key key) const { return Required<double>(key); }
    std::string GetString(Key key) const { return Required<std::string>(key); }
    bool GetBool(Key key) const { return Required<bool>(key); }
    std::uint8_t GetByte(Key key) const { return Required<std::uint8_t>(key); }
    template <class T>
    T GetEnum(Key key) const {
        return Required<T>(key);
    }

    /// A value that may be missing. One of another kind is converted to the type of `fallback`.
    template <class T>
    T Get(Key key, T fallback) const {
        const Val* value = Find(key);
        if (value && Container::WARNS_DESPITE_DEFAULT) {
            CheckNetValueType(*value, Val::TypeOf<T>());
        }
        return value ? value->To<T>() : fallback;
    }
    std::string Get(Key key, const char* fallback) const { return Get(key, std::string(fallback)); }
    template <class T>
    T GetEnum(int key, T fallback) const {
        return Get(static_cast<Key>(key), fallback);
    }

    // A missing one gives nothing; one of another kind warns and gives nothing.
    template <class T>
    std::optional<Msg<T>> GetMsg(Key key) const {
        return Nested<Msg<T>>(key);
    }
    auto GetNetMessage(Key key) const { return Nested<Msg<>>(key); }
    auto GetNetArray(Key key) const { return Nested<Arr>(key); }
    std::optional<Bytes> GetByteArray(Key key) const { return Nested<Bytes>(key); }

    /// True only for a value of exactly the kind of `out` (any kind for a `Val`); else `out` is cleared. Never warns.
    template <class T>
    bool TryGet(Key key, T& out) const {
        const Val* value = Find(key);
        const bool isFound = value && (std::is_same_v<T, Val> || value->IsType(Val::TypeOf<T>()));
        out = isFound ? value->To<T>() : T{};
        return isFound;
    }
    template <class T>
    bool TryGetMsg(Key key, Msg<T>& out) const {
        return TryGet(key, out);
    }
    template <class T>
    bool TryGetEnum(Key key, T& out) const {
        return TryGet(key, out);
    }

private:
    ValueGetters() = default;
    friend Container;  // Only it derives from this.

    const Val* Find(Key key) const { return static_cast<const Container&>(*this).GetNetValue(key); }

    template <class T>
    T Required(Key key) const {
        const Val* value = Find(key);
        if (!value) {
            Container::ReportMissing(key);
            return T{};
        }
        CheckNetValueType(*value, Val::TypeOf<T>());
        return value->To<T>();
    }

    template <class T>
    std::optional<T> Nested(Key key) const {
        const Val* value = Find(key);
        if (!value) {
            return std::nullopt;
        }
        const eNetValueType wanted = Val::TypeOf<T>();
        CheckNetValueType(*value, wanted);
        return value->IsType(wanted) ? std::optional(value->To<T>()) : std::nullopt;
    }
};

}  // namespace ottra
