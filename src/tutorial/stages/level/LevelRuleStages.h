#pragma once

#include "game/IGameMediator.h"
#include "game/IViewModelWrapper.h"
#include "game/view/hud/IWildBtn.h"
#include "game/view/places/IField.h"
#include "game/view/places/IGolden.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/player/ITutorialPlayer.h"
#include "tutorial/stages/PointMarker.h"
#include "tutorial/stages/TablePoints.h"
#include "ui/screen/CoordConverter.h"

namespace ottra::tutorial {

/// A lesson of the game scene, shown on its own, for a rule or a button of the level.
class LevelRuleStage : public TutorialStage {
public:
    std::vector<eTutorialEnviroment> Enviroment() const override { return {eTutorialEnviroment::LEVEL}; }
};

/// Level 6: makes the player take a wild card from its button. Until it has passed, levels 1 to 5 have no such button.
class TutorialStage_10_Joker final : public LevelRuleStage {
public:
    static constexpr int LAST_LEVEL_WITHOUT_WILD = 5;

    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_10_JOKER; }

private:
    bool IsOwnActiveCondition() const override { return CurrentLevel() == 6; }
    void OnDeactivateDependency() override;
    void OnInit() override;
    void OnDestroy() override;
    void OnShow(Ref<ITutorialPlayer> player) override;
    void OnHide() override {}
    void OnLockAreaClick();

    DIVar<game::IWildBtn> _wildBtn;
    DIVar<game::IGameMediator> _gameMediator;
    DIVar<ICoordConverter> _coordConverter;
    /// The card on the wild-card button. The button holds it on the table, so its place is a table position.
    PointMarker _wildSpot{[this] { return _coordConverter->MainToUI(_wildBtn->Pos()); }};
};

/// Above level 5, every time: says why the talon gives no card while a wild card lies open.
class TutorialStage_11_JokerInPile final : public LevelRuleStage {
public:
    static constexpr float CLOSE_DELAY = 1;  ///< Seconds before a tap closes it.

    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_11_JOKER_IN_PILE; }
    bool IsMultiUse() const override { return true; }

private:
    bool IsOwnActiveCondition() const override { return CurrentLevel() > 5; }
    void OnInit() override;
    void OnDestroy() override;
    void OnShow(Ref<ITutorialPlayer> player) override;
    void OnHide() override {}

    DIVar<game::IViewModelWrapper> _viewModelWrapper;
};

/// Above level 2, once: shows where a golden card goes when it is taken from the table.
class TutorialStage_12_GoldenCards final : public LevelRuleStage {
public:
    static constexpr const char* LOCKER = "TutorialStage_12_GoldenCards";
    static constexpr float LOCK_TIME = 1;    ///< Seconds of locked input while the card flies.
    static constexpr float CLOSE_DELAY = 1;  ///< Seconds before a tap closes it.

    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_12_GOLDEN_CARDS; }

private:
    bool IsOwnActiveCondition() const override { return CurrentLevel() > 2; }
    void OnInit() override;
    void OnDestroy() override;
    void OnShow(Ref<ITutorialPlayer> player) override;
    void OnHide() override {}
    Routine Explain(Ref<ITutorialPlayer> player);

    DIVar<game::IViewModelWrapper> _viewModelWrapper;
    DIVar<game::IGolden> _golden;
    DIVar<ICoordConverter> _coordConverter;
    /// The reserve's top card, on the table; the origin while the reserve is empty.
    PointMarker _topSpot{[this] { return _coordConverter->MainToUI(_golden->GetTopCardPosition().value_or(Vec2())); }};
};

/// Level 33: the first table wider than the screen; says that it scrolls on.
class TutorialStage_15_ScrollTable final : public LevelRuleStage {
public:
    static constexpr int LEVEL = 33;
    static constexpr float CLOSE_DELAY = 1;  ///< Seconds before a tap closes it.

    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_15_SCROLL_TABLE; }
    std::optional<int> LevelForcedDisableBoosts() const override { return LEVEL; }

private:
    bool IsOwnActiveCondition() const override { return CurrentLevel() == LEVEL; }
    void OnInit() override;
    void OnDestroy() override;
    void OnShow(Ref<ITutorialPlayer> player) override;
    void OnHide() override {}

    DIVar<game::IGameMediator> _gameMediator;
    DIVar<game::IField> _field;
    DIVar<ICoordConverter> _coordConverter;
    /// The leftmost card of the table, where the player begins; the origin once the table is clear.
    PointMarker _leftCardSpot{
        [this] { return TableToUI(*_coordConverter, _field->GetLeftCardPosition().value_or(Vec2())); }};
};

}  // namespace ottra::tutorial
