#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

namespace ottra::drive {

/// The names of what is up now, for `PlayReport::See`: the open popups, the cut scene and the advert.
std::vector<std::string> ShownNow();

/// What the bot's long play took and gave, chapter by chapter, and what it met on the way: for `play-to ... report`,
/// whose figures feed the game's balance.
class PlayReport {
public:
    /// Takes note of the player's coins and pearls now: a rise counts as earned, a fall as spent, both in the chapter
    /// that is open (the last one once all have closed).
    void Sample();
    /// What is up now, such as the names of the open popups: each counts once each time it comes up.
    void See(const std::vector<std::string>& shown);
    void CountLevel(int level, bool isWon);

    /// `chapters`, a row a chapter: `chapter`, `won`, `lost`, `stars` (of 3 a level), `coins_earned`, `coins_spent`,
    /// `pearls_earned`, `pearls_spent`; and `seen`: how often each popup, advert and cut scene came up.
    Json Answer() const;

private:
    struct Row {
        int won = 0;
        int lost = 0;
        long long coinsEarned = 0;
        long long coinsSpent = 0;
        long long pearlsEarned = 0;
        long long pearlsSpent = 0;
    };

    Row& RowNow();

    std::map<int, Row> _chapters;
    int _lastChapter = 1;
    std::optional<int> _coins;
    std::optional<int> _pearls;
    std::vector<std::string> _shown;
    std::map<std::string, int> _seen;
};

}  // namespace ottra::drive
