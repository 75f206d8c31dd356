/*
 * Works out how many golden cards the coming level gets, and books level starts and cards in the
 * profile. The number of level starts is split into a window and a slot within it, and the window
 * seeds a random deal over its slots. The deal is repeated on each question instead of being
 * stored, so the answer changes only with the start count, the rules or the room left in the
 * reserve.
 */
#include "profile/managers/GoldenCardsManager.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "base/Assert.h"
#include "base/Numbers.h"
#include "crypto/QMSimpleRandom.h"

namespace ottra::profile {

namespace {

constexpr int MAX_OVERFLOW_COUNTER = 100;
constexpr std::uint32_t RANDOM_SEED = 333987;

/// Spreads one batch of cards over the level starts of a window, the same way every time: cards by slot.
std::map<int, int> DealWindow(const conf::IConfGoldenCards& rules, int window) {
    QMSimpleRandom random;
    const std::uint32_t seed = RANDOM_SEED + static_cast<std::uint32_t>(window);
    random.SetSeed(seed, seed);

    std::map<int, int> slots;
    // Counts draws that hit a full slot, over the whole deal. Without a limit, 5 cards for 2
    // levels of at most 2 each would loop forever: 4 fit, and the fifth never does. The 101st such
    // draw ends the deal with what was placed.
    int overflows = 0;
    for (int dealt = 0; dealt < rules.GoldCount();) {
        int& cards = slots[static_cast<int>(random.GetUint_max(rules.LevelsRange()))];
        if (cards < rules.MaxGoldenPerLevel()) {
            ++cards;
            ++dealt;
        } else if (!Assert::Check(++overflows <= MAX_OVERFLOW_COUNTER, "")) {
            break;
        }
    }
    return slots;
}

}  // namespace

bool GoldenCardsManager::IsEnabled() const {
    return _profile->GameProgress().MaxOpenedLevelId() >= _conf->GoldenCards().AvailabbleFromLevel();
}

int GoldenCardsManager::CardsForLevel() const {
    if (!IsEnabled()) {
        return 0;
    }

    const conf::IConfGoldenCards& rules = _conf->GoldenCards();
    const int room = WrappingSubtract(rules.MaxGoldenCardsInStack(), Count(Cards()));
    const int range = rules.LevelsRange();
    // The range must be checked before the division below.
    if (room < 1 || !Assert::Check(range > 0, "")) {
        return 0;
    }

    const int starts = _profile->GoldenCards().LevelStartCount();
    // With a range of 10, start count 23 is slot 3 of window 2. A slot that was dealt nothing
    // reads as 0.
    return std::min(room, DealWindow(rules, starts / range)[starts % range]);
}

void GoldenCardsManager::WriteLevelStart() {
    if (const auto transaction = _profileManager->CreateSaveTransaction(false)) {
        transaction.GoldenCards().IncLevelStart();
    }
}

void GoldenCardsManager::AddCard(model::eCardFace card, bool /*isUndo*/) {
    if (const auto transaction = _profileManager->CreateSaveTransaction(false)) {
        transaction.GoldenCards().AddCard(card);
    }
}

void GoldenCardsManager::RemoveCard(model::eCardFace card, bool /*isUndo*/) {
    if (const auto transaction = _profileManager->CreateSaveTransaction(false)) {
        transaction.GoldenCards().RemoveCard(card);
    }
}

}  // namespace ottra::profile
