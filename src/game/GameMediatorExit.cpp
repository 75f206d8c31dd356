/*
 * Ends the scene by loading either the level scene again or the map. A replay is paid first, with
 * a free round if there is one and otherwise with coins, and a failed payment returns before any
 * event or scene change. Both ways out announce the next scene and then share one helper for the
 * fade.
 */
#include "core/loading/SceneLoader.h"
#include "game/GameMediator.h"
#include "ui/CameraFade.h"

// How the mediator leaves the level: into the same level again, or back to the chapter map.

namespace ottra::game {
namespace {

void FadeOutAndLoad(float time, std::string sceneName) {
    // The name is moved into the callback because a fade may call it after this function has
    // returned.
    auto load = [sceneName = std::move(sceneName)] { SceneLoader::Inst()->LoadScene(sceneName); };
    if (const Ref<CameraFade> fade = CameraFade::Inst()) {
        fade->FadeIn(time, std::move(load));
    } else {
        load();
    }
}

}  // namespace

bool GameMediator::IsCanReplay() const {
    // Either is enough: with no free round and a cost of 500, exactly 500 coins suffice.
    return _virtualGoodsManager->FreeRounds().Value() > 0 || _coinsManager->Coins().Value() >= LevelConf().GoldCost();
}

bool GameMediator::PayAndReplay() {
    int cost = 0;
    if (_virtualGoodsManager->FreeRounds().Value() < 1) {
        cost = LevelConf().GoldCost();
        _metaCoinsGlobalContainer->StartNewLevel();
        _metaCoinsGlobalContainer->Spend()->IncCoins(cost);
        const bool isPaid = _coinsManager->CoinsTryDecAndOpenTransaction(
            cost, profile::eConsDecCategory::REPLAY_LEVEL,
            [](const profile::IProfileWritable& transaction) { transaction.GameProgress().IncLevelStartCounter(); });
        if (!isPaid) {
            return false;
        }
    } else {
        _metaCoinsGlobalContainer->StartNewLevel();
        _metaCoinsGlobalContainer->Spend()->IncFreeRound(1);
        profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(true);
        if (!transaction) {
            return false;
        }
        _virtualGoodsManager->GetWritable(transaction).FreeRounds().Increase(-1);
        transaction.GameProgress().IncLevelStartCounter();
    }
    // For a free round cost is still 0, which is what listeners receive.
    _onLevelRestarted.Raise(cost, _profile->GameProgress().LevelStartCounter(),
                            _difficultyManager->GetKarmaForLevel(LevelId()));
    _onStartedLoadingNextScene.Raise();
    FadeOutAndLoad(REPLAY_FADE_TIME, "Game");
    return true;
}

void GameMediator::LeaveToMap() {
    _onStartedLoadingNextScene.Raise();
    FadeOutAndLoad(LEAVE_FADE_TIME, "Map");
}

}  // namespace ottra::game
