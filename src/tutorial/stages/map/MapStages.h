#pragma once

#include <string>
#include <vector>

#include "core/DI.h"
#include "engine/Math.h"
#include "engine/scene/Routine.h"
#include "tutorial/TutorialInputLock.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/markers/eMarker.h"

namespace ottra {
class CameraMathWidthScale;
class CameraScroll;
class CoordConverter;
}  // namespace ottra

namespace ottra::map {
class IMapLevelsMediator;
class IMapMediator;
class Building;
}  // namespace ottra::map

namespace ottra::museum {
class IMuseumView;
}

namespace ottra::tutorial {

class IElement;
class ITutorialMarker;
class ITutorialMarkerManager;
class ITutorialMarkerQMButton;

/// A marked button that a lesson caught as it came on screen.
struct MarkedButton {
    Ref<ITutorialMarker> marker;
    Ref<ITutorialMarkerQMButton> button;

    explicit operator bool() const;
    /// The tap area's size: the button as drawn; none for a button of no size.
    std::optional<Vec2> Size() const;
};

/// What the lessons between levels share: they belong to the map and the museum, show above the popups, and most of
/// them wait for a marked button to come on screen.
class MapLessonStage : public TutorialStage {
public:
    eLayer Layer() const override { return eLayer::TOP; }

protected:
    bool IsOwnActiveCondition() const override { return true; }
    void OnInit() override { WatchMarkers(); }
    void OnDestroy() override;
    void OnHide() override {}

    void WatchMarkers();
    /// A marker came on screen.
    virtual void OnMarker(const MarkedButton& /*button*/) {}
    /// A dark area with its hole on the button, a hand beside it and a tap area over it, all following it, and a
    /// hint where its template puts it when one is named. A tap on the area calls `onTap`.
    std::vector<Ref<IElement>> PointAt(ITutorialPlayer& player, const MarkedButton& button, const char* hint,
                                       bool isHandFromRight, std::function<void()> onTap);
    static void FadeOut(std::vector<Ref<IElement>>& elements);
    /// Scrolls the map to a point of it that is out of view, such as a level button after the screen has turned: the
    /// lesson holds every other tap, the map's drag included, so the player could not bring it back.
    void KeepInView(Vec2 mapPos);

private:
    DIVar<ITutorialMarkerManager> _markerManager;
    DIVar<CameraScroll> _cameraScroll;
    DIVar<CameraMathWidthScale> _cameraScale;
    bool _isScrolling = false;  ///< Towards a point that was out of view.
};

/// Points at the button that collects the visitors' coins, once it shows, and presses it at the player's tap.
class TutorialStage_06_VisitorBonus final : public MapLessonStage {
public:
    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_6_VISITOR_BONUS; }
    std::vector<eTutorialEnviroment> Enviroment() const override;

private:
    void OnMarker(const MarkedButton& button) override;
    void OnShow(Ref<ITutorialPlayer> player) override;
    void OnHide() override { _elements.clear(); }
    Routine Point(Ref<ITutorialPlayer> player);

    MarkedButton _btn;
    std::vector<Ref<IElement>> _elements;
};

/// After the visitors' lesson, points at the highest open level on the map and starts it at the player's tap. The
/// pointer moves with the map.
class TutorialStage_08_StartLevelMap final : public MapLessonStage {
public:
    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_8_START_LEVEL; }
    std::vector<eTutorialEnviroment> Enviroment() const override { return {eTutorialEnviroment::MAP}; }

private:
    void OnInit() override {}
    void OnDestroy() override {}
    void OnShow(Ref<ITutorialPlayer> player) override;
    void OnHide() override { _elements.clear(); }
    void OnCompleteAnyStage(eTutotrial tutotrial) override;
    Routine Point(Ref<ITutorialPlayer> player);
    Routine Track(int level);
    Vec2 LevelPos(int level) const;

    std::vector<Ref<IElement>> _elements;
    DIVar<map::IMapLevelsMediator> _levels;
    DIVar<CoordConverter> _coordConverter;
    DIVar<profile::IGameProgressManager> _progress;
};

/// On level 6, walks the player through buying the map's first building: a tap on it opens its buy panel, and a tap
/// on the build button there buys it. Meanwhile level 6's start popup does not open by itself.
class TutorialStage_23_Building final : public MapLessonStage {
public:
    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_22_BUILDING; }
    std::vector<eTutorialEnviroment> Enviroment() const override { return {eTutorialEnviroment::MAP}; }
    std::optional<int> LevelDisableAutoOpenWindowOnMap() const override { return LEVEL; }

private:
    static constexpr int LEVEL = 6;

    void OnInit() override;
    void OnDestroy() override;
    void OnShow(Ref<ITutorialPlayer> player) override;
    void OnHide() override { _elements.clear(); }
    Routine Point(Ref<ITutorialPlayer> player);
    Routine Track();
    void ShowStep(ITutorialPlayer& player, const char* hint, Vec2 tapSize, std::function<void()> onTap);
    void OnFirstTap();
    void OnSecondTap();
    Vec2 TargetPos() const;
    Vec2 HandPos() const;
    void SetPearlsAbove(bool isAbove) const;

    Vec2 _trackPosOffset{0, 30};  ///< Interface units from the building's anchor.
    bool _isDisableTrackPos = false;
    bool _isPanelOpen = false;  ///< The second step: the building's build button is up.
    Ref<IElement> _hand;
    Ref<map::Building> _building;
    Ref<ITutorialPlayer> _player;
    std::vector<Ref<IElement>> _elements;
    DIVar<map::IMapMediator> _mapMediator;
    DIVar<CoordConverter> _coordConverter;
};

// The lessons below are complete, but no screen's list makes them.

/// Points at the map's museum button and presses it at the player's tap.
class TutorialStage_04_EnterTheMuseum final : public MapLessonStage {
public:
    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_4_ENTER_THE_MUSEUM; }
    std::vector<eTutorialEnviroment> Enviroment() const override;
    std::optional<int> LevelDisableAutoOpenWindowOnMap() const override { return 4; }

private:
    void OnMarker(const MarkedButton& button) override;
    void OnShow(Ref<ITutorialPlayer> player) override;
    void OnTap();

    MarkedButton _btn;
    TutorialInputLock _keyLock;
};

/// In the museum, points at its buy button, then at the first exhibit's buy button in the popup that opens.
class TutorialStage_05_BuyItems final : public MapLessonStage {
public:
    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_5_BUY_ITEMS; }
    std::vector<eTutorialEnviroment> Enviroment() const override { return {eTutorialEnviroment::MUSEUM}; }

private:
    void OnInit() override;
    void OnDestroy() override;
    void OnMarker(const MarkedButton& button) override;
    void OnShow(Ref<ITutorialPlayer> player) override;
    Routine Point(Ref<ITutorialPlayer> player);
    Routine PointAtBuy(Ref<ITutorialPlayer> player);

    MarkedButton _btn;
    MarkedButton _buy;
    std::vector<Ref<IElement>> _elements;
    TutorialInputLock _keyLock;
    TutorialInputLock _lock;
    DIVar<museum::IMuseumView> _museumView;
};

/// Once an exhibit has been bought and its popups are closed, points at the way back to the map until the player
/// leaves.
class TutorialStage_07_LeaveTheMuseum final : public MapLessonStage {
public:
    /// Set once any exhibit's prize popup has closed in this run of the program.
    inline static bool IS_CAN_ACTIVATE = false;

    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_7_LEAVE_THE_MUSEUM; }
    std::vector<eTutorialEnviroment> Enviroment() const override { return {eTutorialEnviroment::MUSEUM}; }
    eLayer Layer() const override { return eLayer::BOTTOM; }
    bool IsSelfmodeOnly() const override { return false; }

private:
    void OnInit() override;
    void OnMarker(const MarkedButton& button) override;
    void OnShow(Ref<ITutorialPlayer> player) override;
    void OnCompleteAnyStage(eTutotrial tutotrial) override;
    Routine Point(Ref<ITutorialPlayer> player);

    MarkedButton _btn;
    bool _isAvailabel = false;
};

/// Points at a button that starts the next level, once the screen is free of popups, and presses it at the tap.
class TutorialStage_08_StartLevelMain final : public MapLessonStage {
public:
    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_8_START_LEVEL; }
    std::vector<eTutorialEnviroment> Enviroment() const override { return {eTutorialEnviroment::MAIN}; }

private:
    void OnMarker(const MarkedButton& button) override;
    void OnShow(Ref<ITutorialPlayer> player) override;
    Routine Point(Ref<ITutorialPlayer> player);

    MarkedButton _btn;
    TutorialInputLock _keyLock;
};

}  // namespace ottra::tutorial
