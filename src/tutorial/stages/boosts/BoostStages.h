#pragma once

#include <vector>

#include "core/DI.h"
#include "model/special/Vocabulary.h"
#include "tutorial/TutorialInputLock.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/markers/eMarker.h"

namespace ottra::game {
class IViewModelWrapper;
}

namespace ottra::profile {
class ProfileManager;
class VirtualGoodsManager;
}  // namespace ottra::profile

namespace ottra::tutorial {

class IElement;
class ITutorialMarker;
class ITutorialMarkerManager;
class ITutorialMarkerQMButton;

/// One boost of the start popup that a lesson teaches.
struct BoostLesson {
    const char* name;  ///< The lesson's class, which also names its key lock.
    eTutotrial id;
    eMarker toggle;
    model::eBoost boost;
    const char* hint;
    bool isFirstTapFollowing;  ///< Whether the first tap's area follows the toggle or stays where the toggle began.
};

/// Teaches a boost on the start popup with boosts: it gives the player one if they have none, points at its toggle,
/// selects it for them at their tap, then points at the play button and starts the level at the next. The back key
/// is held for the whole showing.
class BoostLessonStage : public TutorialStage {
public:
    explicit BoostLessonStage(const BoostLesson& lesson) : _lesson(lesson) {}

    eTutotrial Tutotrial() const final { return _lesson.id; }
    std::vector<eTutorialEnviroment> Enviroment() const final {
        return {eTutorialEnviroment::MAP, eTutorialEnviroment::MAIN};
    }
    eLayer Layer() const final { return eLayer::TOP; }

protected:
    bool IsOwnActiveCondition() const final { return true; }
    void OnInit() final;
    void OnDestroy() final;
    void OnShow(Ref<ITutorialPlayer> player) final;
    void OnHide() final;

private:
    void OnAddMarker(const Ref<ITutorialMarker>& marker);
    void GiveBoostIfNone();
    void OnBoostTap();
    void OnPlayTap();

    BoostLesson _lesson;
    Ref<ITutorialPlayer> _player;
    Ref<ITutorialMarker> _boostMarker;
    Ref<ITutorialMarkerQMButton> _boost;
    Ref<ITutorialMarker> _playMarker;
    Ref<ITutorialMarkerQMButton> _play;
    std::vector<Ref<IElement>> _elements;
    TutorialInputLock _keyLock;
    DIVar<ITutorialMarkerManager> _markerManager;
    DIVar<profile::ProfileManager> _profileManager;
    DIVar<profile::VirtualGoodsManager> _virtualGoods;
};

class TutorialStage_13_BoostScissors final : public BoostLessonStage {
public:
    TutorialStage_13_BoostScissors();
};

class TutorialStage_14_BoostFan final : public BoostLessonStage {
public:
    TutorialStage_14_BoostFan();
};

class TutorialStage_16_Boost3JokerCards final : public BoostLessonStage {
public:
    TutorialStage_16_Boost3JokerCards();
};

/// In the first level above 5 played with the wind-mill boost, puts the wind-mill card second from the talon's end,
/// where the player soon meets it. It shows nothing.
class TutorialStage_14_BoostFanLevelInternal final : public TutorialStage {
public:
    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_14_BOOST_FAN_LEVEL_INTERNAL; }
    std::vector<eTutorialEnviroment> Enviroment() const override { return {eTutorialEnviroment::LEVEL}; }
    /// The wind-mill boost was chosen for the level being played.
    bool IsActive() const;

protected:
    bool IsOwnActiveCondition() const override { return CurrentLevel() > 5; }
    void OnInit() override;
    void OnDestroy() override {}
    void OnShow(Ref<ITutorialPlayer> player) override;
    void OnHide() override {}

private:
    DIVar<game::IViewModelWrapper> _viewModelWrapper;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
};

}  // namespace ottra::tutorial
