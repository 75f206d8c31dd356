#pragma once

#include <optional>

#include "model/engine/ModelBase.h"

namespace ottra::bot {

/// One tap of a player.
struct Move {
    enum class eKind {
        FIELD,   ///< A card on the table onto the used pile.
        GOLDEN,  ///< A card of the reserve onto the used pile.
        TALON,   ///< The next card of the talon.
    };

    eKind kind = eKind::TALON;
    int cardId = 0;  ///< The tapped card; 0 for the talon.

    bool operator==(const Move&) const = default;
};

/// Chooses the next tap from what a player sees of the table: the faces that lie face up, which cards cover which,
/// the top of the used pile, the reserve and whether the talon holds cards. Nothing that lies face down counts, nor
/// the order of the talon.
///
/// It plays on the table whenever a card there fits: a bomb about to go off first, else the card that begins the
/// longest run of visible cards and, among those, the one that uncovers the most; it lays a reserve card only when that
/// makes a table card fit; otherwise it draws. Nothing when no tap can change the table: with the talon empty, the
/// level is lost.
std::optional<Move> ChooseMove(const model::ModelBase::Context& table);

/// Whether a tap on this field card would play the used pile's top card on it now: it is face up, uncovered, in view
/// and fits. Most such cards then leave the table; leaves on a card are swept away instead.
bool IsPlayable(const model::ModelBase::Context& table, const model::ModelBase::Card& card);

}  // namespace ottra::bot
