#pragma once

#include <memory>
#include <vector>

#include "conf/Conf.h"
#include "core/DI.h"
#include "datacache/LevelManager.h"
#include "engine/scene/Component.h"
#include "game/IAddCards.h"
#include "game/IGameMediator.h"
#include "game/IViewModelWrapper.h"
#include "game/managers/IGameCoinManager.h"
#include "game/managers/IGameComboManager.h"
#include "game/managers/IGamePearlManager.h"
#include "game/managers/IGameStarManager.h"
#include "game/managers/IGameStateManager.h"
#include "game/view/controller/ICardController.h"
#include "game/view/hud/IGameAwardVisualManager.h"
#include "game/view/hud/IGameUI.h"
#include "profile/ProfileManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/DifficultyManager.h"
#include "profile/managers/GoldenCardsManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "profile/managers/MetaCoins.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "shop/IPurchaseManager.h"
#include "shop/IShopManager.h"
#include "social/ISocialManagers.h"
#include "windows/level/LevelResultWindow.h"

namespace ottra::game {

/// Runs one level in the game scene: deals it when the scene starts, and when it ends writes the result, shows the
/// result popup and, on the player's answer, plays the level again or returns to the chapter map.
class GameMediator final : public Component, public IGameMediator {
public:
    static constexpr const char* LOCKER = "GameMediator";
    static constexpr const char* SHOW_HIDE_UI_LOCKER = "SHOW_HIDE_UI";
    static constexpr const char* BLOW_LOCKER = "BLOW_WINDOW";
    static constexpr float SHOW_HIDE_UI_TIME = 0.5f;      ///< Seconds.
    static constexpr float BLOW_PAUSE = 2;                ///< Seconds between a bomb's blow and its hint.
    static constexpr float AFTER_STARS_PAUSE = 0.5f;      ///< Seconds.
    static constexpr float REPLAY_FADE_TIME = 0.3f;       ///< Seconds.
    static constexpr float LEAVE_FADE_TIME = 0.5f;        ///< Seconds.
    static constexpr int FIRST_TWO_BUTTON_LEVEL = 5;      ///< From here a win offers "next" beside "replay".
    static constexpr int LAST_SIMPLE_RESTART_LEVEL = 20;  ///< Up to here the restart popup offers no boosts.

    const Event<>& OnLevelStart() const override { return _onLevelStart; }
    const Event<>& OnLevelStartComplete() const override { return _onLevelStartComplete; }
    const Event<>& OnLevelComplete() const override { return _onLevelComplete; }
    const Event<>& OnLevelLose() const override { return _onLevelLose; }
    const Event<>& OnUIAppear() const override { return _onUIAppear; }
    const Event<>& OnUIDisappear() const override { return _onUIDisappear; }
    const Event<model::eBoost>& OnBoostAppear() const override { return _onBoostAppear; }
    const Event<int, int, bool>& OnLevelFinished() const override { return _onLevelFinished; }
    const Event<>& OnStartedEndingCutScene() const override { return _onStartedEndingCutScene; }
    const Event<>& OnStartedLoadingNextScene() const override { return _onStartedLoadingNextScene; }
    const Event<int, int, int>& OnLevelRestarted() const override { return _onLevelRestarted; }

    /// A view or a window is still busy, or input is locked.
    bool IsBuzy() const;

private:
    /// What the result popup answered; the win popup's NEXT and the lose popup's CLOSE are both `LEAVE`.
    enum class eAnswer { REPLAY, LEAVE };

    void OnStart() override;

    // The start sequence.
    Routine StartSequence();
    /// The chapter's opening plays before its first level, and before level 2, unless a replay has just asked not to.
    bool IsOpeningCutSceneDue() const;
    Routine PlayOpeningCutScene();
    Routine AskConsent();
    Routine DealLevel(std::shared_ptr<level::ILevel> level);
    Routine ShowUI();
    Routine PlayChosenBoosts();
    model::LevelStart MakeLevelStart(std::shared_ptr<level::ILevel> level, int levelId);

    // The end.
    void OnGameComplete(eGameComplete value);
    /// The popup of a quest item just found is still to come or open.
    static bool IsQuestItemPopupPending();
    Routine ShowBombBlowHint();
    Routine Completion(eGameComplete value);
    Routine HideUI();
    Routine ShowStars(int starsCount);
    void WriteKarma();
    void WriteWin(int doubleCredits, int starsCount, int collected, int cleared);
    void WriteLoss(int doubleCredits, int collected);
    /// Takes one double credit, when there is one, and pays `coins` once more.
    void UseDoubleCredit(const profile::IProfileWritable& transaction, int coins);
    void ShowWinWindow(int starsCount, int collected, int cleared, bool isDoubleCredits);
    void ShowLoseWindow(int collected, bool isDoubleCredits);
    void OnWinAnswer(int starsCount, bool isReplay, bool hasShare);
    void OnLoseAnswer(bool isReplay);
    /// The result popup steps aside for the restart popup, and comes back if that is declined or cannot be paid.
    void OfferReplay();
    void OpenCoinShop();

    // After the result popup.
    bool IsCanReplay() const;
    /// The restart popup for the level, as the highest opened level calls for.
    void ShowRestartWindow();
    void OnRestartPlay(std::vector<model::eBoost> chosenBoosts, bool hasBoosts);
    void OnRestartCancel();
    /// Pays the entry and loads the level anew; false, with nothing taken, when the coins fall short.
    bool PayAndReplay();
    void LeaveToMap();

    int LevelId() const { return _gameProgressManager->CurrentLevel().LevelId(); }
    const conf::ConfLevel& LevelConf() const { return _conf->Levels().GetLevel(LevelId()); }

    DIVar<profile::IProfile> _profile;
    DIVar<profile::IProfileManager> _profileManager;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<profile::IVirtualGoodsManager> _virtualGoodsManager;
    DIVar<profile::ICoinsManagerWritable> _coinsManager;
    DIVar<profile::IDifficultyManager> _difficultyManager;
    DIVar<profile::IGoldenCardsManager> _goldenCardsManager;
    DIVar<profile::IMetaCoinsGlobalContainer> _metaCoinsGlobalContainer;
    DIVar<conf::IConf> _conf;
    DIVar<datacache::ILevelManager> _levelManager;
    DIVar<IViewModelWrapper> _viewModelWrapper;
    DIVar<IGameStateManager> _gameStateManager;
    DIVar<IGameComboManager> _gameComboManager;
    DIVar<IGameStarManager> _gameStarManager;
    DIVar<IGameCoinManager> _gameCoinManager;
    DIVar<IGamePearlManager> _gamePearlManager;
    DIVar<IGameAwardVisualManager> _gameAwardVisualManager;
    DIVar<IGameUI> _gameUI;
    DIVar<ICardController> _cardController;
    DIVar<IAddCards> _addCards;
    DIVar<managers::IShopManager> _shopManager;
    DIVar<iap::IPurchaseManager> _purchaseManager;
    DIVar<managers::IShareManager> _shareManager;
    DIVar<managers::IOfferPopupManager> _offerPopupManager;

    // Shared by the start sequence's waits.
    std::shared_ptr<level::ILevel> _level;
    bool _isLevelLoaded = false;
    bool _isStepComplete = false;
    bool _isCompleting = false;
    Ref<windows::ILevelResultWindow> _resultWindow;

    Event<> _onLevelStart;
    Event<> _onLevelStartComplete;
    Event<> _onLevelComplete;
    Event<> _onLevelLose;
    Event<> _onUIAppear;
    Event<> _onUIDisappear;
    Event<model::eBoost> _onBoostAppear;
    Event<int, int, bool> _onLevelFinished;
    Event<> _onStartedEndingCutScene;
    Event<> _onStartedLoadingNextScene;
    Event<int, int, int> _onLevelRestarted;
};

}  // namespace ottra::game
