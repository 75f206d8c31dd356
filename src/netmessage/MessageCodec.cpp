/*
 * Turns a tree of values into bytes and back by recursing over the alternatives of `Val::Payload`.
 * The writer appends to one buffer; the reader eats its way through a shrinking view, and a failed
 * step returns false through all its callers up to `ReadAt`, which turns the outcome into a byte
 * count. The outermost payload is written without a type byte, so a written message is read back
 * with the `MsgEntries` overload and an array with the `ArrElements` one; the `Val` overload
 * expects a type byte first.
 */
#include "netmessage/MessageCodec.h"

#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <utility>

#include "base/Assert.h"
#include "base/Text.h"
#include "netmessage/NetMessageUtils.h"

namespace ottra {
namespace {

static_assert(std::endian::native == std::endian::little, "Fixed-width numbers are copied as they lie in memory");

class Writer {
public:
    void WritePayload(const Val& value) {
        // The static type of the payload picks the `Write` overload, and with it the layout: an
        // INT of 300 takes the four bytes 2C 01 00 00, while an ENUM of 300 takes the two bytes 41
        // 2C.
        std::visit([this](const auto& payload) { Write(payload); }, value.GetPayload());
    }

    Bytes TakeBytes() { return std::move(_bytes); }

private:
    template <class Number>
        requires std::is_arithmetic_v<Number>
    void Write(Number number) {
        Append(_bytes, std::bit_cast<std::array<std::uint8_t, sizeof number>>(number));
    }

    void Write(NetValueEnum member) { WriteLength(static_cast<std::int32_t>(member)); }
    void Write(const NetValueString& text) { Write(AsBytes(text)); }

    void Write(ByteView bytes) {
        WriteLength(bytes.size());
        Append(_bytes, bytes);
    }

    void Write(const NetValueNetMessage& entries) {
        WriteLength(entries->size());
        for (const auto& [key, value] : *entries) {
            WriteLength(key);
            WriteValue(value);
        }
    }

    void Write(const NetValueNetArray& elements) {
        WriteLength(elements->size());
        for (const Val& value : *elements) {
            WriteValue(value);
        }
    }

    void WriteValue(const Val& value) {
        // The type byte is the variant's index, so reordering `Val::Payload` would change the
        // stored format.
        _bytes.push_back(static_cast<std::uint8_t>(value.GetValueType()));
        WritePayload(value);
    }

    void WriteLength(std::integral auto length) {
        const std::optional<Bytes> encoded = NetMessageUtils::WrileLengthToByteArray(static_cast<std::int32_t>(length));
        Assert::Check(encoded.has_value(), "MessageCodec: a key or an enumeration member is out of range");
        // The single 0 byte is the encoding of 0. Something must be written even for a number
        // without an encoding, such as -1, or the reader would take the bytes that follow for the
        // key.
        Append(_bytes, encoded.value_or(Bytes{0}));
    }

    Bytes _bytes;
};

/// Every `Read` answers whether it succeeded; after a failure the reader is of no further use.
class Reader {
public:
    explicit Reader(ByteView bytes) : _rest(bytes) {}

    std::size_t BytesLeft() const { return _rest.size(); }

    bool Read(Val& value) {
        std::uint8_t type = 0;
        // The type byte has to be consumed first, since it decides how the rest is read.
        return Read(type) && ReadPayload(type, value);
    }

    bool Read(MsgEntries& result) {
        // Indexed here, because the map's own linear look-up would let a hostile message take quadratic time.
        std::vector<MsgEntries::Entry> entries;
        // Maps a key to its index in `entries`. A repeated key keeps its first place but takes the
        // last value: keys 5, 7, 5 give the entries 5 and 7, with the second value for 5.
        std::map<std::int32_t, std::size_t> places;
        const bool isRead = ReadCounted([&] {
            std::int32_t key = 0;
            Val value;
            if (!ReadLength(key) || !Read(value)) {
                return false;
            }
            if (const auto [place, isNew] = places.try_emplace(key, entries.size()); isNew) {
                entries.emplace_back(key, std::move(value));
            } else {
                entries[place->second].second = std::move(value);
            }
            return true;
        });
        // Runs after a failure too, so that `result` keeps the entries read before it. `places`
        // has made sure that the keys are distinct.
        result = MsgEntries::FromDistinct(std::move(entries));
        return isRead;
    }

    bool Read(ArrElements& elements) {
        return ReadCounted([&] {
            Val value;
            // An element that fails is dropped whole, even if it is a nested array that was partly
            // read.
            if (!Read(value)) {
                return false;
            }
            elements.push_back(std::move(value));
            return true;
        });
    }

private:
    /// A type byte is the index of its alternative in `Val::Payload`.
    template <std::size_t Index = 0>
    bool ReadPayload(std::size_t type, Val& value) {
        // Tries the alternatives one after another from index 0. Running past the last one means
        // that the type byte names no kind.
        if constexpr (Index == std::variant_size_v<Val::Payload>) {
            return false;
        } else {
            return type == Index ? ReadAs<std::variant_alternative_t<Index, Val::Payload>>(value)
                                 : ReadPayload<Index + 1>(type, value);
        }
    }

    template <class Payload>
    bool ReadAs(Val& value) {
        Payload payload{};
        const bool isRead = Read(payload);
        // Stored even when the read failed, so that an outermost value keeps what its message or
        // array had received.
        value = Val(std::move(payload));
        return isRead;
    }

    template <class Number>
        requires std::is_arithmetic_v<Number>
    bool Read(Number& number) {
        ByteView bytes;
        if (!Take(sizeof number, bytes)) {
            return false;
        }
        if constexpr (std::is_same_v<Number, bool>) {
            // Any non-zero byte counts as true. Copying a byte other than 0 or 1 straight into a
            // bool would be undefined behaviour.
            number = bytes.front() != 0;
        } else {
            // The view may start at any address, so the number is copied rather than read through
            // a cast pointer.
            std::memcpy(&number, bytes.data(), sizeof number);
        }
        return true;
    }

    bool Read(NetValueEnum& member) {
        std::int32_t number = 0;
        const bool isRead = ReadLength(number);
        member = NetValueEnum{number};
        return isRead;
    }

    bool Read(NetValueString& text) {
        ByteView bytes;
        const bool isRead = TakeWithLength(bytes);
        text = EncodeUtf8(DecodeUtf8(AsText(bytes)));
        return isRead;
    }

    bool Read(NetValueByteArray& array) {
        ByteView bytes;
        const bool isRead = TakeWithLength(bytes);
        array.assign(bytes.begin(), bytes.end());
        return isRead;
    }

    template <class Nested>
    bool Read(std::shared_ptr<Nested>& nested) {
        // The payload arrives here as a null pointer, so it needs a container before anything can
        // be read into it.
        nested = std::make_shared<Nested>();
        return Read(*nested);
    }

    /// The count is never used to reserve memory: it may be a lie.
    bool ReadCounted(const auto& readOne) {
        std::int32_t count = 0;
        // The outermost container has depth 1, so the 256th level is still read and the 257th
        // fails. The limit bounds the recursion, which would otherwise go as deep as the bytes
        // ask. Siblings do not add up, because a finished container gives its level back.
        if (++_depth > MessageCodec::MAX_DEPTH || !ReadLength(count)) {
            return false;
        }
        for (std::int32_t i = 0; i < count; ++i) {
            if (!readOne()) {
                return false;
            }
        }
        --_depth;
        return true;
    }

    bool ReadLength(std::int32_t& length) {
        std::size_t width = 0;
        // A failed read leaves `width` at 0, so `_rest` stays as it was and the result is false.
        length = NetMessageUtils::ReadLengthFromByteArray(_rest, 0, width);
        _rest = _rest.subspan(width);
        return width > 0;
    }

    bool TakeWithLength(ByteView& bytes) {
        std::int32_t length = 0;
        // A decoded length lies between 0 and 0x3FFFFFFF, so the cast cannot turn a negative
        // number into a huge one.
        return ReadLength(length) && Take(static_cast<std::size_t>(length), bytes);
    }

    bool Take(std::size_t count, ByteView& bytes) {
        if (count > _rest.size()) {
            return false;
        }
        bytes = _rest.first(count);
        _rest = _rest.subspan(count);
        return true;
    }

    ByteView _rest;
    int _depth = 0;
};

std::size_t ReadAt(ByteView bytes, std::size_t offset, auto& result) {
    // `subspan` must not start beyond the end. An offset equal to the size gives an empty view, on
    // which the first read fails.
    if (offset > bytes.size()) {
        return 0;
    }
    Reader reader(bytes.subspan(offset));
    // A successful read uses at least one byte, so 0 can only mean failure. With 10 bytes, an
    // offset of 2 and 5 bytes left over, the result is 3.
    return reader.Read(result) ? bytes.size() - offset - reader.BytesLeft() : 0;
}

}  // namespace

Bytes MessageCodec::WritePayload(const Val& value) {
    Writer writer;
    writer.WritePayload(value);
    return writer.TakeBytes();
}

std::size_t MessageCodec::Read(ByteView bytes, std::size_t offset, Val& result) {
    return ReadAt(bytes, offset, result);
}

std::size_t MessageCodec::Read(ByteView bytes, std::size_t offset, MsgEntries& result) {
    return ReadAt(bytes, offset, result);
}

std::size_t MessageCodec::Read(ByteView bytes, std::size_t offset, ArrElements& result) {
    return ReadAt(bytes, offset, result);
}

}  // namespace ottra
