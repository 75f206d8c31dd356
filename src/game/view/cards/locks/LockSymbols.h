#pragma once

#include <string>

#include "engine/resources/Sprite.h"
#include "model/special/LockPart.h"

namespace ottra {
template <class T>
class Schema;
}

namespace ottra::game::view {

/// The pictures of the colours and suits that open a lock, shared by everything that draws a lock's parts. A
/// component embeds them, so that its layout sets them as its own attributes.
struct LockSymbols {
    SpritePtr lockSymbolBlack;
    SpritePtr lockSymbolClub;
    SpritePtr lockSymbolDimond;
    SpritePtr lockSymbolHeart;
    SpritePtr lockSymbolRed;
    SpritePtr lockSymbolSpade;

    static void Describe(Schema<LockSymbols>& schema);

    /// The picture of a colour or suit; null for a face, which a lock shows as text, and for an unknown suit.
    SpritePtr For(const model::ILockPart& part) const;
};

/// A face's name as a lock shows it: "_10" as "10", "UNKNOWN" as it is.
std::string LockFaceName(model::eCardFace face);

}  // namespace ottra::game::view
