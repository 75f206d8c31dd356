/*
 * Turns lock parts into messages and back, and lists the parts there can be. A message holds the
 * kind and one value, and the kind decides which enumeration that value is read as.
 */
#include "model/special/LockPart.h"

#include "base/Assert.h"

namespace ottra::model {

Msg<> LockPartFactory::Serialize(const ILockPart& part) {
    Msg<eMsgPart> msg;
    msg.Set(eMsgPart::TYPE, part.LockType());
    if (const auto* color = part.To<LockPartColor>()) {
        msg.Set(eMsgPart::VALUE, color->Color());
    } else if (const auto* face = part.To<LockPartFace>()) {
        msg.Set(eMsgPart::VALUE, face->Face());
    } else {
        // Dereferenced unchecked, as a part that is neither colour nor face must be a suit. A
        // fourth kind would need a branch of its own above.
        msg.Set(eMsgPart::VALUE, part.To<LockPartSuit>()->Suit());
    }
    return msg;
}

std::optional<ILockPart> LockPartFactory::Deserialize(const Msg<>& saved) {
    const auto msg = saved.To<eMsgPart>();
    switch (const auto type = msg.GetEnum<eLockType>(eMsgPart::TYPE)) {
        case eLockType::COLOR: return LockPartColor(msg.GetEnum<eColor>(eMsgPart::VALUE));
        case eLockType::FACE: return LockPartFace(msg.GetEnum<eCardFace>(eMsgPart::VALUE));
        case eLockType::SUIT: return LockPartSuit(msg.GetEnum<eSuit>(eMsgPart::VALUE));
        default: Assert::Check(false, "LockPartFactory.Deserialize: unkown lockType {}", type); return std::nullopt;
    }
}

const std::vector<ILockPart>& LockPartFactory::AllLockParts() {
    // Built on the first call and kept, so the returned reference stays valid. Both loops stop
    // before _END, which also leaves out UNKNOWN: colours take indexes 0 and 1, suits 2 to 5,
    // faces 6 to 18.
    static const std::vector<ILockPart> ALL_PARTS = [] {
        std::vector<ILockPart> parts{LockPartColor(eColor::RED), LockPartColor(eColor::BLACK)};
        for (int suit = 0; suit < SUITS_COUNT; ++suit) {
            parts.emplace_back(LockPartSuit(static_cast<eSuit>(suit)));
        }
        for (int face = 0; face < FACES_COUNT; ++face) {
            parts.emplace_back(LockPartFace(static_cast<eCardFace>(face)));
        }
        return parts;
    }();
    return ALL_PARTS;
}

}  // namespace ottra::model
