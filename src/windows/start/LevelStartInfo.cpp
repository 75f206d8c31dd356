/*
 * Answers what the start popups need to know about a level's entry: the stars earned, the price to
 * show and whether it can be paid. Profile and coins are looked up on each call, so the answers
 * follow the player's current state.
 */
#include "windows/start/LevelStartInfo.h"

#include <string>

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/DI.h"
#include "engine/text/Label.h"
#include "profile/Profile.h"
#include "profile/managers/CoinsManager.h"
#include "ui/strings/StringManager.h"

namespace ottra::windows {

int EarnedStars(int levelNum) {
    const Ref<profile::IProfile> profile = DI::Get<profile::IProfile>();
    if (!profile || levelNum < 1) {
        return 0;
    }
    const auto completed = profile->GameProgress().CompletedLevels();
    // Levels count from 1 and the list from 0: level 5 reads completed[4], and gives 0 stars while
    // only 4 levels are completed.
    return Count(completed) >= levelNum ? completed[levelNum - 1]->StarsCount() : 0;
}

void ShowEntryPrice(int cost, int freeRounds, const Ref<SceneObject>& costObj, const Ref<Label>& costText,
                    const Ref<Label>& freeText) {
    const bool isFree = freeRounds >= 1;
    costObj->SetActive(!isFree);
    freeText->Object().SetActive(isFree);
    if (isFree) {
        freeText->SetText(ReplaceAll(GetString("WND_SLW_FREE_ROUND"), "[n]", std::to_string(freeRounds)));
    } else {
        costText->SetText(std::to_string(cost));
    }
}

bool CanPayEntry(int cost, int freeRounds) {
    const Ref<profile::ICoinsManager> coins = DI::Get<profile::ICoinsManager>();
    // Having exactly the price is enough. Without a coins manager only a free round can pay.
    return freeRounds != 0 || (coins && coins->Coins().Value() >= cost);
}

}  // namespace ottra::windows
