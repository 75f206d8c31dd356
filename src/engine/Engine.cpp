/*
 * Owns the engine's parts and drives them through one frame at a time. RunFrame sets the time,
 * takes input and routes the pointer, runs the update steps, builds the draw list, and only then
 * buries objects and carries out scene requests. One engine can be current at a time, and Get
 * reaches it from the end of its construction until its destructor has taken the scenes down.
 */
#include "engine/Engine.h"

#include <stdexcept>
#include <utility>
#include <variant>

#include "base/Log.h"
#include "engine/Components.h"
#include "engine/Time.h"
#include "engine/animation/AnimationSet.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"
#include "engine/schema/ComponentRegistry.h"
#include "engine/schema/LayoutLibrary.h"
#include "platform/Platform.h"

namespace ottra {
namespace {

Engine* current = nullptr;

}  // namespace

struct Engine::Parts {
    ComponentRegistry registry;
    Scheduler scheduler;
    // Initialised from the scheduler, which must therefore be declared earlier: members are built
    // in this order and destroyed in reverse.
    Graveyard graveyard{scheduler};
    AnimationLibrary animations;
    LayoutLibrary layouts;
    SceneManager scenes;
    Renderer renderer;
    PointerRouter pointer;
};

Engine::Engine(ComponentRegistry registry) : _screenSize(platform::Current().window.Size()) {
    // Checked before the resets below, so a refused second engine leaves the running one's time
    // and input alone.
    if (current) {
        throw std::logic_error("There is an engine already");
    }
    RegisterEngineComponents(registry);
    Time::Reset();
    Input::Reset();
    _parts.reset(new Parts{std::move(registry)});
    current = this;
}

Engine::~Engine() {
    // Quit is announced while the objects still exist, and `current` is cleared last so that Get
    // still works while they are torn down.
    _parts->scheduler.AnnounceQuit();
    _parts->scenes.DestroyEverything();
    current = nullptr;
}

Engine& Engine::Get() {
    if (!current) {
        throw std::logic_error("There is no engine: make one first");
    }
    return *current;
}

void Engine::RunFrame(float seconds) {
    Time::BeginFrame(seconds);
    platform::Current().http.Poll();
    TakeInput();
    _parts->pointer.Route();
    Update();
    _parts->renderer.BuildList(_parts->scenes);
    _parts->scheduler.RunRoutines(eRoutinePhase::END_OF_FRAME);
    // Burial waits until the draw list is built and the end-of-frame routines have run.
    _parts->graveyard.Bury();
    // Scene requests come last, when no step or routine of this frame is still to run.
    _parts->scenes.RunRequests();
}

SceneManager& Engine::Scenes() const {
    return _parts->scenes;
}

LayoutLibrary& Engine::Layouts() const {
    return _parts->layouts;
}

AnimationLibrary& Engine::Animations() const {
    return _parts->animations;
}

const ComponentRegistry& Engine::Registry() const {
    return _parts->registry;
}

Renderer& Engine::GetRenderer() const {
    return _parts->renderer;
}

Scheduler& Engine::GetScheduler() const {
    return _parts->scheduler;
}

Graveyard& Engine::GetGraveyard() const {
    return _parts->graveyard;
}

void Engine::TakeInput() {
    FollowWindowSize();
    Input::BeginFrame();
    while (const auto event = platform::Current().window.PollEvent()) {
        Input::Take(*event);
        if (const auto* focus = std::get_if<platform::FocusChanged>(&*event)) {
            SetFocus(focus->hasFocus);
        } else if (std::holds_alternative<platform::QuitRequested>(*event)) {
            Quit();
        } else if (std::holds_alternative<platform::WindowChanged>(*event)) {
            _parts->renderer.Invalidate();
        } else if (std::holds_alternative<platform::MouseButtonChanged>(*event)) {
            break;  // The rest waits, so that even the quickest tap is a press in one frame and a release in another.
        }
    }
}

void Engine::FollowWindowSize() {
    const Vec2 size = platform::Current().window.Size();
    // The comparison also stores the new size, so one resize raises the event once, and a frame
    // without a change raises nothing.
    if (std::exchange(_screenSize, size) != size) {
        RunGuarded("After a resize", [this] { _onScreenResized.Raise(); });
    }
}

void Engine::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        _parts->scheduler.AnnounceFocus(hasFocus);
    }
}

void Engine::Update() {
    Scheduler& scheduler = _parts->scheduler;
    scheduler.RunStarts();
    // The loop may run several times in one frame or not at all, so the number of fixed steps is
    // not tied to the number of frames.
    while (Time::TakeFixedStep()) {
        scheduler.RunStep(eFrameStep::FIXED);
        scheduler.RunRoutines(eRoutinePhase::FIXED_STEP);
    }
    scheduler.RunStep(eFrameStep::FRAME);
    scheduler.RunRoutines(eRoutinePhase::UPDATE);
    scheduler.RunStep(eFrameStep::LATE_FRAME);
    // A second round, so that starts which fell due during the steps above come before layout and
    // the draw list.
    scheduler.RunStarts();
    scheduler.RunStep(eFrameStep::LAYOUT);
}

}  // namespace ottra
