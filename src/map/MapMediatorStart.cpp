/*
 * Takes a tap through three stages: choosing the level and walking to it, asking in a popup, then
 * paying and loading the game scene. Taps on the current level, the start button and the end of a
 * walk meet in `TryToStartLevel`, and the popups' play answers meet in `GoToGameScene`, the one
 * place that pays. The stages pass no level along but read the current one from the profile, so it
 * must be changed before a start begins. `_isStarting` and `_isLeaving` turn away repeated starts.
 */
#include "base/Text.h"
#include "core/loading/SceneLoader.h"
#include "map/MapMediator.h"
#include "ui/CameraFade.h"
#include "ui/InputLock.h"
#include "ui/strings/StringManager.h"
#include "ui/widgets/Hint.h"
#include "windows/start/StartLevelWindowSimple.h"
#include "windows/start/StartLevelWindowWithBoosts.h"

// How a tap on a level button becomes a started level.

namespace ottra::map {
namespace {

constexpr float GAME_FADE_TIME = 0.3f;  ///< Seconds.

}  // namespace

const conf::ConfLevel& MapMediator::CurrentLevelConf() const {
    return _conf->Levels().GetLevel(CurrentLevelId());
}

// A tap on another level first makes it the current one, because the start that follows reads it
// from the profile. If the save cannot be opened, nothing moves and no level starts.
void MapMediator::OnLevelClick(int levelId) {
    if (levelId == CurrentLevelId()) {
        TryToStartLevel();
        return;
    }
    {
        profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(false);
        if (!transaction) {
            return;
        }
        _gameProgressManager->GetWritable(transaction).ChangeCurrentLevel(levelId);
    }
    _mapPlayer->UpdateLevel(MOVE_TO_NEXT_LEVEL_TIME);
    // Held for as long as the walk, so no other level can be tapped before this one's start
    // begins.
    InputLock::LockAll(LOCK);
    CoroutineInterpolator::TimerUnmanaged(this, MOVE_TO_NEXT_LEVEL_TIME, [this] {
        InputLock::UnLockAll(LOCK);
        TryToStartLevel();
    });
}

void MapMediator::OnDisabledLevelClick(int levelId) {
    if (_disableLevelHint) {
        _disableLevelHint->Show(_levelsMediator->GetLevelPointPoisition(levelId));
    }
}

void MapMediator::TryToStartLevel() {
    if (_isStarting || _isLeaving) {
        return;
    }
    StartRoutine(StartLevel());
}

// The popup depends on the highest opened level, not on the one tapped: at 1 the game starts with
// no popup, from 2 to 20 the simple one opens, and from 21 the one with boosts. Replaying level 3
// with 30 opened therefore offers boosts, unless a modifier forces the simple popup.
Routine MapMediator::StartLevel() {
    _isStarting = true;
    if (_subscriptionManager->TryShowLevelSubscription()) {
        _isStepPending = true;
        _subscriptionManager->BuySubscription(Guard([this] { _isStepPending = false; }));
        co_await Until{[this] { return !_isStepPending; }};
    }
    _isStarting = false;
    const int max = _gameProgressManager->MaxOpenedLevelId();
    const int lvl = CurrentLevelId();
    if (max <= 1) {
        GoToGameScene();
    } else if (max <= LAST_SIMPLE_START_LEVEL || IsForcedOpenWindowWithoutBoosts(lvl)) {
        ShowSimpleStartWindowWithText(lvl, LevelsLeftText());
    } else {
        windows::StartLevelWindowWithBoosts::Create(
            lvl, CurrentLevelConf().GoldCost(), _virtualGoodsManager->FreeRounds().Value(),
            Guard([this](windows::StartLevelWindowWithBoosts::eResult result, std::vector<model::eBoost> boosts) {
                if (result == windows::StartLevelWindowWithBoosts::eResult::PLAY) {
                    OnBoostsChosen(std::move(boosts));
                }
            }));
    }
}

// The opened level counts as one still to win: with a chapter ending at 20 and 18 opened, the text
// says 3, for levels 18, 19 and 20.
std::string MapMediator::LevelsLeftText() const {
    // Once the last chapter has closed no level is left in it.
    const conf::IConfChapter* chapter = _gameProgressManager->CurrentChapterConf();
    const int left = chapter ? chapter->LevelEnd() - _gameProgressManager->MaxOpenedLevelId() + 1 : 0;
    return ReplaceAll(GetString("WND_SLW_TEXT_1-20"), "[lvl_left]", std::to_string(left));
}

// Any answer but play leaves the player on the map with nothing paid.
void MapMediator::ShowSimpleStartWindowWithText(int levelNum, std::string text) {
    windows::StartLevelWindowSimple::Create(levelNum, std::move(text), CurrentLevelConf().GoldCost(),
                                            _virtualGoodsManager->FreeRounds().Value(),
                                            Guard([this](windows::StartLevelWindowSimple::eResult result) {
                                                if (result == windows::StartLevelWindowSimple::eResult::PLAY) {
                                                    GoToGameScene();
                                                }
                                            }));
}

// Mirrors the choice in `GoToGameScene`, where a free round goes before gold; a change to how a
// start is paid has to be made in both.
bool MapMediator::IsEntryCovered() const {
    return _virtualGoodsManager->FreeRounds().Value() >= 1 ||
           _coinsManager->Coins().Value() >= CurrentLevelConf().GoldCost();
}

void MapMediator::OnBoostsChosen(std::vector<model::eBoost> boosts) {
    // The boosts are taken only for a start that can be paid: a refused one would lose them.
    if (IsEntryCovered()) {
        profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(true);
        if (transaction) {
            auto goods = _virtualGoodsManager->GetWritable(transaction);
            for (const model::eBoost boost : boosts) {
                // A boost without a stock entry is skipped here, but it still goes to `UseBoosts`
                // with the others.
                if (auto* stock = goods.GetBoost(boost)) {
                    stock->Increase(-1);
                }
            }
            // Comes after the loop because it moves the list away.
            _gameProgressManager->GetWritable(transaction).UseBoosts(std::move(boosts));
        }
    }
    // Called even when the entry is not covered: the refusal, with the shop, belongs to the
    // payment there.
    GoToGameScene();
}

void MapMediator::GoToGameScene() {
    // A second answer during the fade out would pay the entry twice.
    if (_isLeaving) {
        return;
    }
    _subscriptionManager->IncrementPlayedGames();
    const int levelId = CurrentLevelId();
    // Has to come before the event below, which passes on this level's karma.
    _difficultyManager->GenerateKarma(levelId);
    int cost = 0;
    if (_virtualGoodsManager->FreeRounds().Value() < 1) {
        cost = CurrentLevelConf().GoldCost();
        _metaCoinsGlobalContainer->StartNewLevel();
        _metaCoinsGlobalContainer->Spend()->IncCoins(cost);
        // The start counter rises through the callback, in the payment's own transaction, so a
        // refused payment counts no start.
        const bool isPaid = _coinsManager->CoinsTryDecAndOpenTransaction(
            cost, profile::eConsDecCategory::ENTRY_LEVEL,
            [](const profile::IProfileWritable& transaction) { transaction.GameProgress().IncLevelStartCounter(); });
        if (!isPaid) {
            return;
        }
    } else {
        // A free round leaves `cost` at 0, and that is what the listeners of the start event
        // receive.
        _metaCoinsGlobalContainer->StartNewLevel();
        _metaCoinsGlobalContainer->Spend()->IncFreeRound(1);
        profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(true);
        if (!transaction) {
            return;
        }
        _virtualGoodsManager->GetWritable(transaction).FreeRounds().Increase(-1);
        transaction.GameProgress().IncLevelStartCounter();
    }
    // Reached only after a successful payment, so the counter passed on already includes this
    // start: the first one is reported as 1 if the counter began at 0.
    _onStartLevel.Raise(cost, _profile->GameProgress().LevelStartCounter(),
                        _difficultyManager->GetKarmaForLevel(levelId));
    LoadSceneGame();
}

void MapMediator::LoadSceneGame() {
    // Nothing on the map takes a tap while it fades out; the lock goes with the scene.
    _isLeaving = true;
    InputLock::LockAll(LOCK);
    // Captures nothing, so the fade can call it without relying on this component.
    auto load = [] { SceneLoader::Inst()->LoadScene("Game"); };
    if (const Ref<CameraFade> fade = CameraFade::Inst()) {
        fade->FadeIn(GAME_FADE_TIME, load);
    } else {
        // Without a fade in the scene the level loads at once.
        load();
    }
}

}  // namespace ottra::map
