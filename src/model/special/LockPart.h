#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "model/special/Vocabulary.h"
#include "netmessage/Msg.h"

namespace ottra::model {

class LockPartColor {
public:
    explicit LockPartColor(eColor color) : _color(color) {}
    eColor Color() const { return _color; }
    void SetColor(eColor color) { _color = color; }
    bool operator==(const LockPartColor&) const = default;

private:
    eColor _color;
};

class LockPartFace {
public:
    explicit LockPartFace(eCardFace face) : _face(face) {}
    eCardFace Face() const { return _face; }
    void SetFace(eCardFace face) { _face = face; }
    bool operator==(const LockPartFace&) const = default;

private:
    eCardFace _face;
};

class LockPartSuit {
public:
    explicit LockPartSuit(eSuit suit) : _suit(suit) {}
    eSuit Suit() const { return _suit; }
    void SetSuit(eSuit suit) { _suit = suit; }
    bool operator==(const LockPartSuit&) const = default;

private:
    eSuit _suit;
};

/// One condition of a lock, met by a played card of that colour, face or suit. A small value.
class ILockPart {
public:
    /// Black, like a part newly added in the editor.
    ILockPart() : _part(LockPartColor(eColor::BLACK)) {}
    ILockPart(LockPartColor part) : _part(part) {}
    ILockPart(LockPartFace part) : _part(part) {}
    ILockPart(LockPartSuit part) : _part(part) {}

    eLockType LockType() const { return static_cast<eLockType>(_part.index()); }

    /// Null when the part is of another kind.
    template <class T>
    const T* To() const {
        return std::get_if<T>(&_part);
    }

    bool operator==(const ILockPart&) const = default;

private:
    std::variant<LockPartColor, LockPartFace, LockPartSuit> _part;  ///< In the order of eLockType.
};

class LockPartFactory {
public:
    enum class eMsgPart { TYPE, VALUE };

    static Msg<> Serialize(const ILockPart& part);

    /// An unknown type is reported and gives nothing.
    static std::optional<ILockPart> Deserialize(const Msg<>& saved);

    /// The two colours, the four suits and the thirteen faces, in that order.
    static const std::vector<ILockPart>& AllLockParts();
};

}  // namespace ottra::model
