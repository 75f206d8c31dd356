#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Assert.h"
#include "base/EnumNames.h"
#include "netmessage/MessageCodec.h"
#include "netmessage/Val.h"
#include "netmessage/ValueGetters.h"

// The message tree: tables and lists of typed values with a compact byte form (see `MessageCodec`).
//
//     Msg<eMsg> message;
//     message.Set(eMsg::LEVEL, 7);
//     message.CreateNetArray(eMsg::IDS).Add("first");
//     const int level = Msg<>::CreateMessage<eMsg>(message.ToByteArray())->GetInt(eMsg::LEVEL);
//
// `Msg` and `Arr` are handles: a copy, or a parent that holds one, sees the same values.

namespace ottra {

/// A list of values of any kinds.
class Arr : public ValueGetters<Arr, int> {
public:
    using Storage = NetValueNetArray;

    Arr() : _elements(std::make_shared<ArrElements>()) {}
    explicit Arr(Storage elements) : _elements(std::move(elements)) {}
    /// Reads at `offset`. For malformed bytes `readBytes` is 0 and the array holds what came before the damage.
    Arr(ByteView bytes, std::size_t offset, std::size_t& readBytes);

    void Add(Val value) { _elements->push_back(std::move(value)); }
    template <class T>
        requires std::is_enum_v<T>
    void AddEnum(T member) {
        Add(member);
    }

    int GetCount() const { return static_cast<int>(_elements->size()); }
    /// Null outside the array. Valid until the array changes.
    const Val* GetNetValue(int index) const;
    ArrElements::const_iterator begin() const { return _elements->begin(); }
    ArrElements::const_iterator end() const { return _elements->end(); }

    /// One level deep: nested messages and arrays stay shared.
    Arr CloneMe() const { return Arr(std::make_shared<ArrElements>(*_elements)); }
    Bytes ToByteArray() const { return MessageCodec::WritePayload(*this); }
    /// For logs: "[True,300]".
    std::string ToString() const;

private:
    friend Val;
    friend ValueGetters;

    static constexpr bool WARNS_DESPITE_DEFAULT = true;
    static void ReportMissing(int index);

    Storage _elements;
};

/// A table of values under the members of `TEnum`, in the order in which the keys were first set.
/// Any message converts to the untyped `Msg<>`, and `To` gives the keys their names back.
template <class TEnum>
class Msg : public ValueGetters<Msg<TEnum>, TEnum> {
public:
    using Storage = NetValueNetMessage;

    /// Walks the entries as (key, value) pairs.
    class EnumeratorWrapper {
    public:
        using Position = std::vector<MsgEntries::Entry>::const_iterator;

        explicit EnumeratorWrapper(Position position) : _position(position) {}

        std::pair<TEnum, const Val&> operator*() const {
            return {static_cast<TEnum>(_position->first), _position->second};
        }
        void operator++() { ++_position; }
        bool operator==(const EnumeratorWrapper&) const = default;

    private:
        Position _position;
    };

    Msg() : _entries(std::make_shared<MsgEntries>()) {}
    explicit Msg(Storage entries) : _entries(std::move(entries)) {}
    template <class TOther>
        requires std::is_same_v<TEnum, eEmptyNetMessageType>
    Msg(const Msg<TOther>& typed) : _entries(typed._entries) {}
    /// Reads at `offset`. For malformed bytes `readBytes` is 0 and the message holds what came before the damage.
    Msg(ByteView bytes, std::size_t offset, std::size_t& readBytes) : Msg() {
        readBytes = MessageCodec::Read(bytes, offset, *_entries);
    }

    // The forms that take only the bytes give nothing when those are malformed. Trailing bytes are ignored.
    template <class T>
    static Msg<T> CreateMessage() {
        return {};
    }
    template <class T>
    static std::optional<Msg<T>> CreateMessage(ByteView bytes) {
        return Parse<Msg<T>>(bytes);
    }
    template <class T>
    static Msg<T> CreateMessage(ByteView bytes, std::size_t offset, std::size_t& readBytes) {
        return {bytes, offset, readBytes};
    }
    static std::optional<Msg<>> CreateBaseMessage(ByteView bytes) { return Parse<Msg<>>(bytes); }
    static Arr CreateArray() { return {}; }
    static std::optional<Arr> CreateArray(ByteView bytes) { return Parse<Arr>(bytes); }
    static Arr CreateArray(ByteView bytes, std::size_t offset, std::size_t& readBytes) {
        return {bytes, offset, readBytes};
    }

    /// Another view of the same entries.
    template <class T>
    Msg<T> To() const {
        return Msg<T>(_entries);
    }

    /// The kind stored follows the C++ type of `value`, so cast a `size_t` that is meant as an INT.
    void Set(TEnum key, Val value) { _entries->Set(static_cast<std::int32_t>(key), std::move(value)); }

    // These store an empty child and hand it back for filling.
    template <class T>
    Msg<T> CreateNetMessage(TEnum key) {
        return CreateChild<Msg<T>>(key);
    }
    Arr CreateNetArray(TEnum key) { return CreateChild<Arr>(key); }

    bool IsKeyExist(TEnum key) const { return GetNetValue(key) != nullptr; }
    /// Null for a missing key. Valid until the message changes.
    const Val* GetNetValue(TEnum key) const { return _entries->Find(static_cast<std::int32_t>(key)); }
    EnumeratorWrapper begin() const { return EnumeratorWrapper(std::as_const(*_entries).begin()); }
    EnumeratorWrapper end() const { return EnumeratorWrapper(std::as_const(*_entries).end()); }

    /// One level deep: nested messages and arrays stay shared.
    Msg CloneMe() const { return Msg(std::make_shared<MsgEntries>(*_entries)); }
    Bytes ToByteArray() const { return MessageCodec::WritePayload(*this); }

    /// For logs: {"ID":5,"NAME":abc}. Keys without a name table show as numbers.
    std::string ToString() const {
        std::string text;
        for (const auto& [key, value] : *this) {
            text += (text.empty() ? "\"" : ",\"") + NameOf(key) + "\":" + value.ToString();
        }
        return "{" + text + "}";
    }

private:
    friend Val;
    friend ValueGetters<Msg, TEnum>;
    template <class>
    friend class Msg;

    static constexpr bool WARNS_DESPITE_DEFAULT = false;
    static void ReportMissing(TEnum key) { Assert::Check(false, "Not found element: {}", NameOf(key)); }

    static std::string NameOf(TEnum key) {
        if constexpr (NamedEnum<TEnum>) {
            return ottra::ToString(key);
        } else {
            return std::to_string(static_cast<int>(key));
        }
    }

    template <class Tree>
    static std::optional<Tree> Parse(ByteView bytes) {
        std::size_t readBytes = 0;
        Tree tree(bytes, 0, readBytes);
        return readBytes > 0 ? std::optional(std::move(tree)) : std::nullopt;
    }

    template <class Child>
    Child CreateChild(TEnum key) {
        Child child;
        Set(key, child);
        return child;
    }

    Storage _entries;
};

}  // namespace ottra
