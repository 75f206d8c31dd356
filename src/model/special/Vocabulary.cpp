/*
 * Supplies the codes that differ from the member names, for faces and for two quest items.
 */
#include "model/special/Vocabulary.h"

namespace ottra::model {

template <>
std::string_view CodeConvert<eCardFace>::CodeOf(const EnumEntry<eCardFace>& member) {
    // Names carry a leading underscore, so "_10" becomes "10".
    return member.value == eCardFace::UNKNOWN ? "U" : member.name.substr(1);
}

template <>
std::string_view CodeConvert<eQuestItem>::CodeOf(const EnumEntry<eQuestItem>& member) {
    switch (member.value) {
        case eQuestItem::ITEM_1: return "OTTRA_MERIVALE_PORTRET";
        case eQuestItem::ITEM_2: return "BIRD_BAS_RELIEF";
        default: return member.name;
    }
}

}  // namespace ottra::model
