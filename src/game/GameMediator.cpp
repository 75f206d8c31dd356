/*
 * Runs the start of a level as a chain of coroutines: opening cutscene, consent, level data,
 * dealing, the interface, then the chosen boosts. Steps that end in a callback set
 * _isStepComplete, and the sequence waits for it with Until. The flag is shared, so such steps
 * must run one after another, and each must clear it before it begins. OnLevelStart is raised
 * before the cards are dealt and OnLevelStartComplete after the last boost, once LOCKER is
 * released.
 */
#include "game/GameMediator.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "core/Error.h"
#include "cutscene/CutSceneManager.h"
#include "game/IModelLocker.h"
#include "ui/InputLock.h"
#include "ui/window/WindowManager.h"

namespace ottra::game {
namespace {

/// Hands the scene's own add-cards settings to the model without letting the model keep the scene's object alive.
class AddCardSettingsLink final : public model::IAddCardSettings {
public:
    explicit AddCardSettingsLink(Ref<model::IAddCardSettings> settings) : _settings(std::move(settings)) {}

    // An empty reference counts as zero chains, so the model can go on asking after the scene's
    // object is gone.
    int SuccessChainsCount() const override { return _settings ? _settings->SuccessChainsCount() : 0; }

private:
    Ref<model::IAddCardSettings> _settings;
};

model::IBoostsSettings MakeBoostsSettings(const conf::ConfLevelGlobal& conf) {
    model::IBoostsSettings settings;
    settings.BoostCutRestoreCardsCoef = conf.BoostCutRestoreCardsCoef();
    settings.BoostWindRestoreCardsCoef = conf.BoostWindRestoreCardsCoef();
    for (const conf::ConfWildCard& card : conf.WildCards().Cards()) {
        settings.BoostWildAdditionalCardsProbabilities.push_back({card.CardsCount(), card.Probability()});
    }
    return settings;
}

}  // namespace

void GameMediator::OnStart() {
    StartRoutine(StartSequence());
}

bool GameMediator::IsBuzy() const {
    const Ref<WindowManager> windows = WindowManager::Inst();
    return _viewModelWrapper->Locker().IsLock() || !InputLock::IsGuiEnabled() || !InputLock::IsGestureEnabled() ||
           (windows && windows->IsBusy());
}

Routine GameMediator::StartSequence() {
    if (_gameUI) {
        _gameUI->Hide(0);
    }
    // Subscribed before the first wait, so that an end of the level raised during the start
    // sequence is not missed.
    _gameStateManager->OnGameComplete().Subscribe(this, &GameMediator::OnGameComplete);
    co_await NextFrame{};

    if (_offerPopupManager) {
        _offerPopupManager->EnterToLevel(LevelId());
    }
    co_await PlayOpeningCutScene();
    // Must follow the cutscene step, because IsOpeningCutSceneDue reads this lock to decide
    // whether to skip the opening.
    CutSceneManager::UnlockCutScene();
    co_await AskConsent();
    co_await Until{[this] { return !IsBuzy(); }};

    // Taken after the wait for IsBuzy, which also counts locked input as busy; locking earlier
    // would keep that wait from ending.
    InputLock::LockAll(LOCKER);
    // Two fields carry the answer: _isLevelLoaded says that it has come, and _level whether it
    // succeeded. A null level with the flag set is a failed load, so waiting on _level alone could
    // last forever.
    _levelManager->Load(LevelId(), [this](std::shared_ptr<level::ILevel> level) {
        _level = std::move(level);
        _isLevelLoaded = true;
    });
    co_await Until{[this] { return _isLevelLoaded; }};
    if (!_level) {
        // The error scene takes over, and its switch releases the lock.
        ErrorManager::Error(ErrorLoadDataAchive{});
        co_return;
    }

    co_await DealLevel(_level);
    co_await ShowUI();
    co_await PlayChosenBoosts();
    InputLock::UnLockAll(LOCKER);
    _onLevelStartComplete.Raise();
}

bool GameMediator::IsOpeningCutSceneDue() const {
    const profile::ILevelsProgressLevel& level = _gameProgressManager->CurrentLevel();
    // Level 1 opens its chapter but is excluded by number, and level 2 is due although it opens
    // none. A later level, say 15, is due only if it is the first of its chapter.
    const bool opensChapter = (level.IsFirstChapterLevel() && level.LevelId() != 1) || level.LevelId() == 2;
    return opensChapter && !CutSceneManager::IsLocked();
}

Routine GameMediator::PlayOpeningCutScene() {
    if (!IsOpeningCutSceneDue()) {
        co_return;
    }
    const int chapterId = _gameProgressManager->CurrentLevel().ChapterId();
    // Cleared before the cutscene is created, so that a callback arriving at once is not wiped
    // out. For chapter 3 the name becomes CutScene_3_1.
    _isStepComplete = false;
    CutSceneManager::Create(fmt::format("CutScene_{}_1", chapterId),
                            Guard([this](bool /*isShare*/) { _isStepComplete = true; }), false, false);
    co_await Until{[this] { return _isStepComplete; }};
}

model::LevelStart GameMediator::MakeLevelStart(std::shared_ptr<level::ILevel> level, int levelId) {
    const conf::IConf& conf = *_conf;
    const conf::ConfDifficultyLevel difficulty = conf.Difficulty().GetDifficultyLevel(levelId);

    model::LevelStart start;
    start.level = std::move(level);
    start.karma = _difficultyManager->GetKarmaForLevel(levelId);
    start.queueOfChains = conf.Difficulty().MotherChain().Clone(_difficultyManager->MotherChainDisplacement(), -1);
    start.isCanChangeChain = true;
    // A custom chain replaces the mother chain only for karma of zero or more, and then it is
    // fixed. With karma -1 the displaced mother chain stays in use and may change, even if a
    // custom chain is configured.
    if (start.karma >= 0 && difficulty.CustomWinChain) {
        start.queueOfChains = *difficulty.CustomWinChain;
        start.isCanChangeChain = false;
    }
    Log::Info("Expected karma: {}", start.karma);
    start.maxEmptyChains = conf.LevelGlobal().MaxEmptyChains();
    start.undoIncChainProbability = conf.Global().UndoIncChainProbability();
    start.boostsSettings = MakeBoostsSettings(conf.LevelGlobal());
    start.goldenCards = _goldenCardsManager->Cards();
    start.goldenCardsToGenerate = _goldenCardsManager->CardsForLevel();
    if (const auto settings = _addCards.Value().As<model::IAddCardSettings>()) {
        start.addCardsSettings = std::make_shared<AddCardSettingsLink>(settings);
    }
    return start;
}

Routine GameMediator::DealLevel(std::shared_ptr<level::ILevel> level) {
    const int levelId = LevelId();
    // Collected before the attempt is counted below, so the karma is the one that held before this
    // deal.
    model::LevelStart start = MakeLevelStart(std::move(level), levelId);
    {
        // The inner scope closes the transaction before listeners hear of the start and before the
        // coroutine waits. If none can be opened, the attempt goes uncounted but the level is
        // still dealt.
        profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(false);
        if (transaction) {
            _difficultyManager->GetWritable(transaction).IncLevelAttempt(levelId);
        }
    }
    _onLevelStart.Raise();
    _isStepComplete = false;
    _viewModelWrapper->AddFirstCards(start, [this] { _isStepComplete = true; });
    co_await Until{[this] { return _isStepComplete; }};
}

Routine GameMediator::ShowUI() {
    _onUIAppear.Raise();
    // A name of its own, because the start sequence already holds LOCKER here and must keep it
    // after this step releases its lock.
    InputLock::LockAll(SHOW_HIDE_UI_LOCKER);
    if (_gameUI) {
        _gameUI->Show(SHOW_HIDE_UI_TIME);
    }
    co_await Seconds{SHOW_HIDE_UI_TIME};
    InputLock::UnLockAll(SHOW_HIDE_UI_LOCKER);
}

Routine GameMediator::HideUI() {
    InputLock::LockAll(SHOW_HIDE_UI_LOCKER);
    if (_gameUI) {
        _gameUI->Hide(SHOW_HIDE_UI_TIME);
    }
    co_await Seconds{SHOW_HIDE_UI_TIME};
    InputLock::UnLockAll(SHOW_HIDE_UI_LOCKER);
}

Routine GameMediator::PlayChosenBoosts() {
    // A local copy, so the list stays the same while the loop waits for each boost to finish.
    std::vector<model::eBoost> boosts = _gameProgressManager->ActiveBoosts();
    for (const model::eBoost boost : boosts) {
        _onBoostAppear.Raise(boost);
        _isStepComplete = false;
        _viewModelWrapper->UseBoost(boost, [this] { _isStepComplete = true; });
        co_await Until{[this] { return _isStepComplete; }};
    }
}

}  // namespace ottra::game
