/*
 * Pins the byte form of messages and arrays against written-out hex, then checks getters, shared
 * views and conversions between kinds. In the byte form a container starts with its count; each
 * value is a kind byte followed by its payload, and in a message a key comes before the kind. One
 * array holding a value of every kind serves both the byte tests and the getter tests, so its
 * order fixes the indices and hex expected there.
 */
#include <gmock/gmock.h>

#include "netmessage/Msg.h"
#include "netmessage/NetMessageUtils.h"
#include "support/LogCapture.h"

namespace ottra {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

enum class eKey { ID, NAME, LIST, CHILD };
constexpr auto EnumNames(eKey) {
    return NamesInOrder<eKey>("ID", "NAME", "LIST", "CHILD");
}

// The position of each value matches its kind byte, from 0 for the int to 12 for the bytes; a new
// value in the middle would shift the indices used below.
Arr OneOfEachKind() {
    Msg<eKey> child;
    child.Set(eKey::ID, 1);
    Arr array;
    for (const Val& value : std::initializer_list<Val>{-2, 3u, std::int64_t{-4}, std::uint64_t{5}, 1.5f, 2.5, "é", true,
                                                       std::uint8_t{200}, child, Arr(), eKey::LIST, Bytes{0xAB}}) {
        array.Add(value);
    }
    return array;
}

/// Arrays inside one another, `depth` of them.
Bytes NestedArrays(int depth) {
    Bytes bytes;
    for (int i = 1; i < depth; ++i) {
        Append(bytes, Bytes{1, 10});
    }
    bytes.push_back(0);
    return bytes;
}

// The top two bits of the first byte tell how many bytes follow it, leaving 6, 14, 22 or 30 bits
// for the length, high byte first. So 0x40 no longer fits one byte and becomes 40 40.
TEST(MessageBytes, LengthsTakeTheShortestOfFourForms) {
    const std::pair<int, const char*> cases[] = {
        {0, "00"},          {0x3F, "3f"},         {0x40, "4040"},         {0x3FFF, "7fff"},
        {0x4000, "804000"}, {0x3FFFFF, "bfffff"}, {0x400000, "c0400000"}, {0x3FFFFFFF, "ffffffff"}};
    for (const auto& [length, hex] : cases) {
        const Bytes bytes = NetMessageUtils::WrileLengthToByteArray(length).value();
        std::size_t width = 0;
        EXPECT_EQ(ToHex(bytes), hex);
        EXPECT_EQ(NetMessageUtils::ReadLengthFromByteArray(bytes, 0, width), length);
        EXPECT_EQ(width, bytes.size());
    }
    EXPECT_FALSE(NetMessageUtils::WrileLengthToByteArray(-1));
    EXPECT_FALSE(NetMessageUtils::WrileLengthToByteArray(0x40000000));
}

TEST(MessageBytes, EveryKindHasItsFormAndAnyCutFails) {
    const Bytes bytes = OneOfEachKind().ToByteArray();
    EXPECT_EQ(ToHex(bytes),
              "0d"
              "00feffffff"
              "0103000000"
              "02fcffffffffffffff"
              "030500000000000000"
              "040000c03f"
              "050000000000000440"
              "0602c3a9"
              "0701"
              "08c8"
              "0901000001000000"
              "0a00"
              "0b02"
              "0c01ab");
    // Read back without a key type, the child's key and the enum value print as numbers, not
    // names.
    EXPECT_EQ(Msg<>::CreateArray(bytes)->ToString(), R"([-2,3,-4,5,1.5,2.5,é,True,200,{"0":1},[],2,ab])");
    // Every shorter prefix, the empty one included, must fail instead of giving a partial array.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(Msg<>::CreateArray(ByteView(bytes).first(size))) << size;
    }
}

TEST(MessageBytes, OddButLegalBytesAreReadAndWrittenBackPlainly) {
    // In the second case key 0 is given 1 and later 2: the last value wins, but the key stays
    // ahead of key 1. In the third, the bad byte becomes the three-byte replacement character, so
    // the length grows from 1 to 3.
    const std::pair<Bytes, const char*> cases[] = {
        {{0x40, 1, 0x40, 5, 7, 2, 0xEE}, "01050701"},        // Long lengths, a true of 2, a trailing byte.
        {{3, 0, 8, 1, 1, 8, 9, 0, 8, 2}, "02000802010809"},  // A repeated key keeps its first place.
        {{1, 0, 6, 1, 0xFF}, "01000603efbfbd"},              // Malformed UTF-8.
    };
    for (const auto& [bytes, hex] : cases) {
        EXPECT_EQ(ToHex(Msg<>::CreateBaseMessage(bytes).value().ToByteArray()), hex);
    }
}

TEST(MessageBytes, HostileBytesFailTheRead) {
    // Kind 13 lies just past the last kind, 12. The next two claim a length of 0x3FFFFFFF with no
    // bytes behind it.
    EXPECT_FALSE(Msg<>::CreateBaseMessage(Bytes{1, 0, 13, 0}));
    EXPECT_FALSE(Msg<>::CreateArray(Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_FALSE(Msg<>::CreateArray(Bytes{1, 12, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Nesting is accepted to a depth of 256 and refused one level further.
    EXPECT_TRUE(Msg<>::CreateArray(NestedArrays(256)));
    EXPECT_FALSE(Msg<>::CreateArray(NestedArrays(257)));
    EXPECT_FALSE(Msg<>::CreateArray(NestedArrays(100'000)));
}

TEST(MessageBytes, AReadAtAnOffsetReportsItsLengthOrKeepsWhatItGot) {
    const Bytes bytes = {0xEE, 2, 0, 8, 7, 1, 8, 9, 0xEE};
    std::size_t used = 0;
    EXPECT_EQ(Msg<>::CreateMessage<eKey>(bytes, 1, used).ToString(), R"({"ID":7,"NAME":9})");
    EXPECT_EQ(used, 7u);
    // The cut removes the second value's payload, so the first entry survives and a length of 0
    // marks the failure.
    EXPECT_EQ(Msg<>::CreateMessage<eKey>(ByteView(bytes).first(7), 1, used).ToString(), R"({"ID":7})");
    EXPECT_EQ(used, 0u);
    EXPECT_FALSE(Val::ParseValueFromData(bytes, 99, used));
}

TEST(Msg, OnlyTheInsistentGettersWarn) {
    Msg<eKey> message;
    message.Set(eKey::ID, "12");
    const test::LogCapture log;

    int number = 5;
    Val any;
    EXPECT_EQ(message.Get(eKey::ID, 7), 12);
    EXPECT_EQ(message.Get(eKey::NAME, "none"), "none");
    EXPECT_EQ(message.GetEnum(3, eKey::LIST), eKey::LIST);
    // TryGet does not convert text to a number, and it resets the output from 5 to 0 when it
    // fails.
    EXPECT_FALSE(message.TryGet(eKey::ID, number));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(message.TryGet(eKey::ID, any));
    EXPECT_FALSE(message.GetNetMessage(eKey::CHILD));
    EXPECT_THAT(log.Warnings(), IsEmpty());

    // The value is still converted, but this getter also warns about the stored kind.
    EXPECT_EQ(message.GetInt(eKey::ID), 12);
    EXPECT_EQ(message.GetString(eKey::NAME), "");
    EXPECT_FALSE(message.GetNetArray(eKey::ID));
    EXPECT_THAT(log.Warnings(),
                ElementsAre(EndsWith("Incorrect type. TryGet INT from STRING"), EndsWith("Not found element: NAME"),
                            EndsWith("TryGet NET_ARRAY from STRING")));
}

TEST(Arr, WarnsOfAnotherKindEvenWithADefault) {
    const Arr array = OneOfEachKind();
    const test::LogCapture log;
    // The array ends at index 12, so 13 gives the default without a warning; the -1 below does
    // warn.
    EXPECT_TRUE(array.Get(13, true));
    EXPECT_EQ(array.GetMsg<eKey>(9)->GetInt(eKey::ID), 1);
    EXPECT_EQ(array.GetEnum<eKey>(11), eKey::LIST);
    EXPECT_FALSE(array.GetBool(-1));
    EXPECT_EQ(array.Get(4, 7), 1);
    EXPECT_THAT(log.Warnings(), ElementsAre(EndsWith("IGetInt Incorrect range"), EndsWith("TryGet INT from FLOAT")));
}

TEST(Msg, ViewsShareEverythingAndClonesShareOnlyChildren) {
    Msg<eKey> message;
    message.Set(eKey::NAME, "a");
    message.CreateNetArray(eKey::LIST);
    // The copy views the same storage, so a change through it shows in the message. The clone's
    // own NAME does not, while its LIST is still the same array.
    const Msg<> untyped = message;
    untyped.To<eKey>().Set(eKey::NAME, "b");

    Msg<eKey> clone = message.CloneMe();
    clone.Set(eKey::NAME, "c");
    clone.GetNetArray(eKey::LIST)->Add(1);
    EXPECT_EQ(message.ToString(), R"({"NAME":b,"LIST":[1]})");
}

TEST(Val, ConvertsBetweenKinds) {
    EXPECT_EQ(Val(-1).ToULong(), ~std::uint64_t{0});
    EXPECT_EQ(Val(0xFFFFFFFFu).ToLong(), 0xFFFFFFFF);
    // The fraction is dropped first and the rest wraps: -1.5 becomes -1, then 0xFFFFFFFF. Likewise
    // 257.9 becomes 257 and keeps the low byte, 1.
    EXPECT_EQ(Val(-1.5f).ToUInt(), 0xFFFFFFFFu);
    EXPECT_EQ(Val(257.9).ToByte(), 1);
    EXPECT_EQ(Val(1e300).ToInt(), 0);
    EXPECT_TRUE(Val(0.25).ToBool());
    EXPECT_TRUE(Val(" TRUE ").ToBool());
    EXPECT_EQ(Val("256").ToByte(), 0);
    EXPECT_EQ(Val("1.5e1").ToFloat(), 15);
    EXPECT_EQ(Val(Bytes{1}).ToInt(), 0);
    EXPECT_FALSE(Val("text").ToByteArray());
}

}  // namespace
}  // namespace ottra
