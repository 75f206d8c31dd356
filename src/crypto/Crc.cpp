/*
 * Computes checksums of four widths with one byte-wise table method. The type of Word selects a
 * Recipe, from which MakeTable builds 256 entries at compile time. Calculate folds each byte into
 * the running sum through that table, and the other overloads convert their input or output around
 * it.
 */
#include "crypto/Crc.h"

#include <array>
#include <limits>

namespace ottra {
namespace {

enum class eShift { LEFT, RIGHT };

template <class Word>
struct Recipe {
    Word polynomial;
    eShift tableShift;
    eShift updateShift;
    bool invertsResult;
};

constexpr Recipe<std::uint8_t> RecipeOf(std::uint8_t) {
    return {0x8C, eShift::RIGHT, eShift::RIGHT, false};
}
// The two shifts disagree on purpose.
constexpr Recipe<std::uint16_t> RecipeOf(std::uint16_t) {
    return {0x1189, eShift::LEFT, eShift::RIGHT, false};
}
constexpr Recipe<std::uint32_t> RecipeOf(std::uint32_t) {
    return {0xEDB88320, eShift::RIGHT, eShift::RIGHT, true};
}
constexpr Recipe<std::uint64_t> RecipeOf(std::uint64_t) {
    return {0x42F0E1EBA9EA3693, eShift::LEFT, eShift::LEFT, true};
}

template <class Word>
constexpr int BITS = std::numeric_limits<Word>::digits;

template <class Word>
constexpr std::array<Word, 256> MakeTable(Recipe<Word> recipe) {
    const bool left = recipe.tableShift == eShift::LEFT;
    std::array<Word, 256> table{};
    for (std::uint64_t index = 0; index < table.size(); ++index) {
        // The index is 64 bits wide so that the shift by 56 for the widest word keeps its bits.
        auto entry = static_cast<Word>(left ? index << (BITS<Word> - 8) : index);
        for (int bit = 0; bit < 8; ++bit) {
            // For the 8-bit recipe, index 1 goes through 8C, 46, 23, 9D, C2, 61 and BC to the
            // entry 5E.
            const bool carry = (left ? entry >> (BITS<Word> - 1) : entry & 1) != 0;
            // Narrow words are widened to int here, and the cast drops the bit that was shifted
            // out at the top.
            entry = static_cast<Word>((left ? entry << 1 : entry >> 1) ^ (carry ? recipe.polynomial : 0));
        }
        table[index] = entry;
    }
    return table;
}

}  // namespace

template <class Word>
Word Crc<Word>::Calculate(ByteView data, Word crc) {
    static constexpr Recipe<Word> RECIPE = RecipeOf(Word{});
    static constexpr std::array<Word, 256> TABLE = MakeTable(RECIPE);

    for (const std::uint8_t byte : data) {
        if constexpr (RECIPE.updateShift == eShift::LEFT) {
            crc = static_cast<Word>(TABLE[(byte ^ (crc >> (BITS<Word> - 8))) & 0xFF] ^ (crc << 8));
        } else {
            // For an 8-bit word the shifted part is 0, so the new sum is simply the table entry.
            crc = static_cast<Word>(TABLE[(byte ^ crc) & 0xFF] ^ (crc >> 8));
        }
    }
    // To continue a 32 or 64-bit sum over more data, invert the result before passing it back as
    // crc. The narrower sums can be passed back as they are.
    return RECIPE.invertsResult ? static_cast<Word>(~crc) : crc;
}

template <class Word>
Word Crc<Word>::Calculate(std::string_view text, Word crc) {
    return Calculate(AsBytes(text), crc);
}

template <class Word>
Bytes Crc<Word>::CalculateBytes(ByteView data, Word crc) {
    Bytes bytes;
    AppendLittleEndian(bytes, Calculate(data, crc));
    return bytes;
}

template <class Word>
Bytes Crc<Word>::CalculateBytes(std::string_view text, Word crc) {
    return CalculateBytes(AsBytes(text), crc);
}

// The templates are defined in this source file, so a width that is not listed here would fail to
// link.
template struct Crc<std::uint8_t>;
template struct Crc<std::uint16_t>;
template struct Crc<std::uint32_t>;
template struct Crc<std::uint64_t>;

}  // namespace ottra
