/*
 * Keeps the running tally of a long bot play and turns it into JSON. Money sums come from the
 * difference between one sample of the balances and the next, so a gain and an equal loss between
 * two samples cancel out and leave no trace. Sightings are counted by comparing each list of names
 * with the list before it. Rows, balances and names live on in the object between calls, so the
 * figures keep growing until it is gone.
 */
#include "drive/PlayReport.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ads/AdPlaceholder.h"
#include "core/DI.h"
#include "cutscene/CutSceneManager.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"

namespace ottra::drive {
namespace {

/// Adds the change from `last` to `now` to the earned or the spent sum, and remembers `now`.
void Count(int now, std::optional<int>& last, long long& earned, long long& spent) {
    // The first sample only sets the baseline. Balances of 500, 620 and 590 in turn give 120
    // earned and 30 spent; the opening 500 counts as neither.
    if (last) {
        // Widened before the subtraction, so that two distant int values cannot overflow.
        const long long change = static_cast<long long>(now) - *last;
        (change > 0 ? earned : spent) += change > 0 ? change : -change;
    }
    last = now;
}

}  // namespace

std::vector<std::string> ShownNow() {
    std::vector<std::string> shown;
    if (const Ref<WindowManager> windows = WindowManager::Inst()) {
        for (const Ref<Window>& window : windows->OpenWindows()) {
            if (window) {
                shown.push_back(window->Object().Name());
            }
        }
    }
    const SceneManager& scenes = Engine::Get().Scenes();
    if (const Ref<CutSceneManager> cutScene = scenes.FindComponent<CutSceneManager>()) {
        shown.push_back(cutScene->Object().Name());
    }
    if (scenes.FindComponent<ad::AdPlaceholder>()) {
        shown.push_back("Advert");
    }
    return shown;
}

PlayReport::Row& PlayReport::RowNow() {
    if (const Ref<profile::IGameProgressManager> progress = DI::Get<profile::IGameProgressManager>();
        progress && progress->CurrentChapterConf() != nullptr) {
        // With no chapter open the old value stands, so late changes still land in the last
        // chapter that was seen open.
        _lastChapter = progress->CurrentChapterId();
    }
    return _chapters[_lastChapter];
}

void PlayReport::Sample() {
    const Ref<profile::ICoinsManager> coins = DI::Get<profile::ICoinsManager>();
    const Ref<profile::IVirtualGoodsManager> goods = DI::Get<profile::IVirtualGoodsManager>();
    if (!coins || !goods) {
        return;  // Between two runs of the game: the next one starts from the files that this one left.
    }
    // The whole change since the previous sample goes to the chapter open now, even if it arose
    // before that chapter opened.
    Row& row = RowNow();
    Count(coins->Coins().Value(), _coins, row.coinsEarned, row.coinsSpent);
    Count(goods->Pearls().Value(), _pearls, row.pearlsEarned, row.pearlsSpent);
}

void PlayReport::See(const std::vector<std::string>& shown) {
    for (const std::string& what : shown) {
        // Looks in the previous list only: A, then A and B, then nothing, then A again counts A
        // twice and B once. A name that is new and stands twice in one list counts twice.
        if (std::ranges::find(_shown, what) == _shown.end()) {
            ++_seen[what];
        }
    }
    // Replaced even by an empty list; otherwise a popup that closes and returns would not count
    // again.
    _shown = shown;
}

void PlayReport::CountLevel(int level, bool isWon) {
    const Ref<profile::IGameProgressManager> progress = DI::Get<profile::IGameProgressManager>();
    // Filed under the level's own chapter, which need not be the one open when the result arrives.
    Row& row = _chapters[progress ? progress->GetChapterId(level) : _lastChapter];
    ++(isWon ? row.won : row.lost);
}

Json PlayReport::Answer() const {
    // Stars are read from the profile when the answer is made, not summed during play, so a
    // replayed level is not counted twice.
    std::map<int, int> stars;
    if (const Ref<profile::IGameProgressManager> progress = DI::Get<profile::IGameProgressManager>()) {
        for (int level = 1; level <= progress->MaxOpenedLevelId(); ++level) {
            if (const profile::ICompletedLevel* completed = progress->TryGetCompletedLevel(level)) {
                stars[progress->GetChapterId(level)] += completed->StarsCount();
            }
        }
    }
    Json chapters = Json::array();
    for (const auto& [chapter, row] : _chapters) {
        // Only chapters with a row are listed; one without stars gets 0 here, as the map lookup
        // creates the entry.
        chapters.push_back({{"chapter", chapter},
                            {"won", row.won},
                            {"lost", row.lost},
                            {"stars", stars[chapter]},
                            {"coins_earned", row.coinsEarned},
                            {"coins_spent", row.coinsSpent},
                            {"pearls_earned", row.pearlsEarned},
                            {"pearls_spent", row.pearlsSpent}});
    }
    Json seen = Json::object();
    for (const auto& [what, count] : _seen) {
        seen[what] = count;
    }
    return {{"chapters", chapters}, {"seen", seen}};
}

}  // namespace ottra::drive
