/*
 * Gives the registry the component types of the level's display, each under a text name, so that
 * one call makes them all known. RegisterHudComponents runs four helpers, which differ only in the
 * group of types they add and share nothing but the registry passed through them. Each name here
 * equals its type's name without the namespace, and no name occurs twice across the groups.
 */
#include "game/view/hud/Components.h"

#include "engine/schema/ComponentRegistry.h"
#include "game/view/hud/AddCardsBtn.h"
#include "game/view/hud/AwardFlyers.h"
#include "game/view/hud/AwardSpawner.h"
#include "game/view/hud/ComboUIPanel.h"
#include "game/view/hud/DoveStatus.h"
#include "game/view/hud/EffectTemplates.h"
#include "game/view/hud/EndComboButton.h"
#include "game/view/hud/EndGameBtn.h"
#include "game/view/hud/FinishTape.h"
#include "game/view/hud/GameArea.h"
#include "game/view/hud/GameAwardVisualManager.h"
#include "game/view/hud/GameUI.h"
#include "game/view/hud/GoldenUIBack.h"
#include "game/view/hud/HintBlinker.h"
#include "game/view/hud/LadderIndicator.h"
#include "game/view/hud/NewComboUIPanel.h"
#include "game/view/hud/PearlsPanel.h"
#include "game/view/hud/ScoreFly.h"
#include "game/view/hud/ScreenPointFollower.h"
#include "game/view/hud/StarsProgressbar.h"
#include "game/view/hud/StarsProgressbarPanel.h"
#include "game/view/hud/TalonCounter.h"
#include "game/view/hud/UIPanel.h"
#include "game/view/hud/UIPositionMarker.h"
#include "game/view/hud/UIPositionMarkerManager.h"
#include "game/view/hud/UndoBtn.h"
#include "game/view/hud/WildBtn.h"

namespace ottra::game {
namespace {

// The type and its name are separate arguments that nothing here ties together, so renaming a
// class leaves its registered name as it was until the string is changed too.
void AddButtons(ComponentRegistry& registry) {
    registry.Add<GameUI>("GameUI");
    registry.Add<UIPanel>("UIPanel");
    registry.Add<UndoBtn>("UndoBtn");
    registry.Add<WildBtn>("WildBtn");
    registry.Add<AddCardsBtn>("AddCardsBtn");
    registry.Add<EndGameBtn>("EndGameBtn");
    registry.Add<ComboUIPanel>("ComboUIPanel");
    registry.Add<NewComboUIPanel>("NewComboUIPanel");
    registry.Add<EndComboButton>("EndComboButton");
}

// The position marker and its manager are added together here, as the score markers and their
// manager are in AddEffects.
void AddIndicators(ComponentRegistry& registry) {
    registry.Add<TalonCounter>("TalonCounter");
    registry.Add<DoveStatus>("DoveStatus");
    registry.Add<LadderIndicator>("LadderIndicator");
    registry.Add<StarsProgressbar>("StarsProgressbar");
    registry.Add<StarsProgressbarPanel>("StarsProgressbarPanel");
    registry.Add<PearlsPanel>("PearlsPanel");
    registry.Add<GoldenUIBack>("GoldenUIBack");
    registry.Add<HintBlinker>("HintBlinker");
    registry.Add<GameArea>("GameArea");
    registry.Add<UIPositionMarker>("UIPositionMarker");
    registry.Add<UIPositionMarkerManager>("UIPositionMarkerManager");
    registry.Add<ScreenPointFollower>("ScreenPointFollower");
}

// AwardSpawner holds references to a Star, a Coin and a Pearl, so those types are registered
// beside it.
void AddAwards(ComponentRegistry& registry) {
    registry.Add<GameAwardVisualManager>("GameAwardVisualManager");
    registry.Add<AwardSpawner>("AwardSpawner");
    registry.Add<Star>("Star");
    registry.Add<Coin>("Coin");
    registry.Add<Pearl>("Pearl");
    registry.Add<FlyIcon>("FlyIcon");
}

// Types from the fx and score namespaces go into the same registry as the rest, with the namespace
// dropped from the name. A new effect therefore needs a name that is unique across all four
// groups, not just within its namespace.
void AddEffects(ComponentRegistry& registry) {
    // Only the final effect classes are listed. FxTemplate, TimedFx and BurstFx are their bases
    // and get no name of their own.
    registry.Add<fx::CardBaseFx>("CardBaseFx");
    registry.Add<fx::ComboCardsFx>("ComboCardsFx");
    registry.Add<fx::EndComboButtonFx>("EndComboButtonFx");
    registry.Add<fx::DoveMergeFx>("DoveMergeFx");
    registry.Add<fx::LeavesFx>("LeavesFx");
    registry.Add<fx::DoveFx>("DoveFx");
    registry.Add<fx::EndComboFx>("EndComboFx");
    registry.Add<FinishTape>("FinishTape");
    registry.Add<score::ScoreFly>("ScoreFly");
    registry.Add<score::ScoreFlyMarker>("ScoreFlyMarker");
    registry.Add<score::ScoreFlyMarkerManager>("ScoreFlyMarkerManager");
    registry.Add<score::ScoreFlySystem>("ScoreFlySystem");
    registry.Add<score::CardMovePositionTracker>("CardMovePositionTracker");
}

}  // namespace

// The one function here that other code can call, as the helpers sit in an unnamed namespace. A
// new component belongs in one of the helpers; a second call on the same registry would add every
// name again.
void RegisterHudComponents(ComponentRegistry& registry) {
    AddButtons(registry);
    AddIndicators(registry);
    AddAwards(registry);
    AddEffects(registry);
}

}  // namespace ottra::game
