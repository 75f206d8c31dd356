#pragma once

#include <string>
#include <string_view>

#include "base/Assert.h"
#include "base/EnumNames.h"

namespace ottra::model {

/// Between an enumeration and the codes that stand for it in level files and the profile. Codes are compared exactly.
template <class Enum>
class CodeConvert {
public:
    /// `_END`, or a value that is no member, is reported and gives an empty text.
    static std::string ToStr(Enum value) {
        for (const auto& member : ENUM_ENTRIES<Enum>) {
            if (member.value == value && value != Enum::_END) {
                return std::string(CodeOf(member));
            }
        }
        Assert::Check(false, "Not found case label {0}", value);
        return {};
    }

    /// An unrecognised code is reported and gives `_END`.
    static Enum ToEnum(std::string_view code) {
        for (const auto& member : ENUM_ENTRIES<Enum>) {
            if (member.value != Enum::_END && CodeOf(member) == code) {
                return member.value;
            }
        }
        Assert::Check(false, "Not found case label {0}", code);
        return Enum::_END;
    }

private:
    /// The member's name, unless the enumeration specialises this.
    static std::string_view CodeOf(const EnumEntry<Enum>& member) { return member.name; }
};

}  // namespace ottra::model
