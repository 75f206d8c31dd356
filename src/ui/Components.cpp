/*
 * Ties the UI layer's component types to text names in a registry that the caller owns. One public
 * function first has the string manager supply its labels, then passes the same registry by
 * reference through six private helpers, grouped by area: windows, buttons, sound and text,
 * widgets, screen and gestures. Each entry gives a type and a name but no instance, and nothing is
 * kept here between calls. A new component needs its header included above and one line in the
 * helper that suits it.
 */
#include "ui/Components.h"

#include "engine/schema/ComponentRegistry.h"
#include "ui/CameraFade.h"
#include "ui/GameVersion.h"
#include "ui/InputLock.h"
#include "ui/buttons/QMButton.h"
#include "ui/buttons/QMButtonCompanions.h"
#include "ui/buttons/SimpleButton.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/diagnostics/Element.h"
#include "ui/diagnostics/LevelParseTest.h"
#include "ui/gestures/CameraScroll.h"
#include "ui/gestures/PinchZoom.h"
#include "ui/gestures/PointerControllers.h"
#include "ui/motion/AnimationController.h"
#include "ui/screen/CameraFitters.h"
#include "ui/screen/CoordConverter.h"
#include "ui/screen/GameResolutionFollowers.h"
#include "ui/screen/GameResolutionManager.h"
#include "ui/screen/GameViewport.h"
#include "ui/screen/OrientationContainer.h"
#include "ui/screen/ResolutionManager.h"
#include "ui/screen/Scalers.h"
#include "ui/sound/SoundCues.h"
#include "ui/sound/SoundCutter.h"
#include "ui/sound/SoundManager.h"
#include "ui/strings/LanguageStr.h"
#include "ui/strings/StringManager.h"
#include "ui/widgets/AnimatedCounter.h"
#include "ui/widgets/FlyingResource.h"
#include "ui/widgets/Hint.h"
#include "ui/widgets/LightMap.h"
#include "ui/widgets/ObjectBehaviours.h"
#include "ui/widgets/TextCircleBend.h"
#include "ui/window/SubstrateButton.h"
#include "ui/window/Window.h"
#include "ui/window/WindowAnimator.h"
#include "ui/window/WindowExitHandler.h"
#include "ui/window/WindowManager.h"

namespace ottra {
namespace {

// The names are separate literals, so renaming a C++ class leaves its registered name as it was.
// Across all six helpers each name appears once; keep it so when adding one.
void AddWindows(ComponentRegistry& registry) {
    registry.Add<Window>("Window");
    registry.Add<WindowManager>("WindowManager");
    registry.Add<WindowAnimatorDefault>("WindowAnimatorDefault");
    registry.Add<WindowAnimatorBounce>("WindowAnimatorBounce");
    registry.Add<WindowAnimatorWithoutAnim>("WindowAnimatorWithoutAnim");
    registry.Add<WindowExitHandler>("WindowExitHandler");
    registry.Add<WindowExitHandlerPool>("WindowExitHandlerPool");
    registry.Add<SubstrateButton>("SubstrateButton");
    // Locks are told apart by name: CameraFade holds one while covering and another while
    // revealing, and each fade releases the other's before taking its own.
    registry.Add<InputLock>("InputLock");
    registry.Add<CameraFade>("CameraFade");
    // Needs a CameraFade instance two frames after it starts, since its routine then calls FadeOut
    // on that instance.
    registry.Add<CameraFadeOut>("CameraFadeOut");
}

void AddButtons(ComponentRegistry& registry) {
    registry.Add<QMButton>("QMButton");
    registry.Add<QMButtonChangeImage>("QMButtonChangeImage");
    registry.Add<QMButtonDelegator>("QMButtonDelegator");
    registry.Add<QMButtonSwitcher>("QMButtonSwitcher");
    registry.Add<QMSoundBtn>("QMSoundBtn");
    registry.Add<SimpleButton>("SimpleButton");
    registry.Add<ToggleButton>("ToggleButton");
}

void AddSoundAndText(ComponentRegistry& registry) {
    registry.Add<SoundManager>("SoundManager");
    registry.Add<SoundCutter>("SoundCutter");
    registry.Add<EnableSound>("EnableSound");
    registry.Add<WindowSound>("WindowSound");
    registry.Add<PlayMusicOnStart>("PlayMusicOnStart");
    // Only the mediator is a component here; StringManager itself is reached through a static call
    // in RegisterUiComponents.
    registry.Add<StringManagerMediator>("StringManagerMediator");
    registry.Add<LanguageStr>("LanguageStr");
}

void AddWidgets(ComponentRegistry& registry) {
    registry.Add<AnimationController>("AnimationController");
    registry.Add<AnimatedCounter>("AnimatedCounter");
    registry.Add<FlyingResource>("FlyingResource");
    registry.Add<FlyingResourceObj>("FlyingResourceObj");
    registry.Add<Hint>("Hint");
    registry.Add<TextCircleBend>("TextCircleBend");
    registry.Add<LightMapSimple>("LightMapSimple");
    registry.Add<LightMapCrossFade>("LightMapCrossFade");
    registry.Add<AwakeActivator>("AwakeActivator");
    registry.Add<DisableTemplates>("DisableTemplates");
    registry.Add<Rotation>("Rotation");
    // This and LevelParseTest come from the diagnostics headers, yet they are registered
    // unconditionally along with the ordinary widgets.
    registry.Add<Element>("Element");
    registry.Add<LevelParseTest>("LevelParseTest");
    registry.Add<GameVersion>("GameVersion");
}

void AddScreen(ComponentRegistry& registry) {
    registry.Add<ResolutionManagerRuntime>("ResolutionManagerRuntime");
    registry.Add<OrientationContainer>("OrientationContainer");
    registry.Add<CanvasOrientation>("CanvasOrientation");
    registry.Add<ScalableUI>("ScalableUI");
    registry.Add<ScalableField>("ScalableField");
    registry.Add<RectTransformResolutionSize>("RectTransformResolutionSize");
    registry.Add<TransformResolutionOffset>("TransformResolutionOffset");
    registry.Add<ResolutionScaler>("ResolutionScaler");
    registry.Add<ShapeScaler>("ShapeScaler");
    registry.Add<LoadingBackScaler>("LoadingBackScaler");
    registry.Add<SettingsBtnSafeAreaPos>("SettingsBtnSafeAreaPos");
    registry.Add<CameraMatchWidth>("CameraMatchWidth");
    // The map lessons read this view's corners to decide whether to scroll: with x from 0 to 1000
    // and a margin of 0.1, a point counts as in view from 100 to 900.
    registry.Add<CameraMathWidthScale>("CameraMathWidthScale");
    registry.Add<CameraSizeCopier>("CameraSizeCopier");
    registry.Add<CameraParamsSync>("CameraParamsSync");
    registry.Add<CoordConverter>("CoordConverter");
    registry.Add<GameViewport>("GameViewport");
    registry.Add<GameUIResolution>("GameUIResolution");
    registry.Add<GameResolutionManager>("GameResolutionManager");
    registry.Add<GameResolutionOffset>("GameResolutionOffset");
    registry.Add<FieldOrientationPosition>("FieldOrientationPosition");
    // The one entry whose name differs from its type's own: plain "Table" would drop the context
    // that the namespace gives in C++.
    registry.Add<resolution::Table>("ResolutionTable");
}

void AddGestures(ComponentRegistry& registry) {
    // The map lessons scroll through this component and skip scrolling when either it or
    // CameraMathWidthScale is absent.
    registry.Add<CameraScroll>("CameraScroll");
    registry.Add<PinchZoom>("PinchZoom");
    registry.Add<SwipeController>("SwipeController");
    registry.Add<MouseController>("MouseController");
    registry.Add<GlobalMouseDownCatcher>("GlobalMouseDownCatcher");
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) {
    // The only step that does not touch the registry; it runs before any type is added.
    StringManager::SupplyLabels();
    AddWindows(registry);
    AddButtons(registry);
    AddSoundAndText(registry);
    AddWidgets(registry);
    AddScreen(registry);
    AddGestures(registry);
}

}  // namespace ottra
