/*
 * Decides what a lock shows for one of its parts. A colour or suit gets one of the sprites set by
 * the layout, while a face has no sprite here and is written as text through LockFaceName. Callers
 * of For must be ready for null, which also stands for values outside the two switches.
 */
#include "game/view/cards/locks/LockSymbols.h"

#include <algorithm>

#include "base/EnumNames.h"
#include "engine/schema/Schema.h"

namespace ottra::game::view {

void LockSymbols::Describe(Schema<LockSymbols>& schema) {
    schema.Required("lockSymbolBlack", &LockSymbols::lockSymbolBlack);
    schema.Required("lockSymbolClub", &LockSymbols::lockSymbolClub);
    schema.Required("lockSymbolDimond", &LockSymbols::lockSymbolDimond);
    schema.Required("lockSymbolHeart", &LockSymbols::lockSymbolHeart);
    schema.Required("lockSymbolRed", &LockSymbols::lockSymbolRed);
    schema.Required("lockSymbolSpade", &LockSymbols::lockSymbolSpade);
}

SpritePtr LockSymbols::For(const model::ILockPart& part) const {
    if (const auto* color = part.To<model::LockPartColor>()) {
        switch (color->Color()) {
            case model::eColor::RED: return lockSymbolRed;
            case model::eColor::BLACK: return lockSymbolBlack;
            default: return nullptr;
        }
    }
    if (const auto* suit = part.To<model::LockPartSuit>()) {
        switch (suit->Suit()) {
            case model::eSuit::HEART: return lockSymbolHeart;
            case model::eSuit::DIAMOND: return lockSymbolDimond;
            // The model and the pictures name these suits differently: CLOVER takes the club and
            // PIKE the spade.
            case model::eSuit::CLOVER: return lockSymbolClub;
            case model::eSuit::PIKE: return lockSymbolSpade;
            default: return nullptr;
        }
    }
    return nullptr;
}

std::string LockFaceName(model::eCardFace face) {
    std::string name = ToString(face);
    // Removes every underscore, not just a leading one; a name without any comes back unchanged.
    std::erase(name, '_');
    return name;
}

}  // namespace ottra::game::view
