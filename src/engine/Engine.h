#pragma once

#include <memory>

#include "base/Event.h"
#include "engine/Math.h"

namespace ottra {

class AnimationLibrary;
class ComponentRegistry;
class Graveyard;
class LayoutLibrary;
class Renderer;
class SceneManager;
class Scheduler;

/// Runs the scenes frame by frame. A program or a test makes one after its `platform::Platform`, and only one at a
/// time; everything else reaches it by `Engine::Get()`.
class Engine {
public:
    /// `registry` holds the game's components; the engine adds its own.
    explicit Engine(ComponentRegistry registry);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Tells every component that the program quits, then destroys them all.
    ~Engine();

    /// Throws when there is none.
    static Engine& Get();

    /// Input, starts, fixed steps, updates, routines, late updates, starts of objects made since, layout, drawing,
    /// end-of-frame routines, destruction, scene loads. `seconds` is the real time since the last frame.
    void RunFrame(float seconds);

    /// Asks the program's loop to end after this frame.
    void Quit() { _isQuitting = true; }
    bool IsQuitting() const { return _isQuitting; }
    bool HasFocus() const { return _hasFocus; }

    /// In pixels; never zero, and the same all through a frame.
    Vec2 ScreenSize() const { return _screenSize; }
    /// Raised at the beginning of the frame.
    const Event<>& OnScreenResized() const { return _onScreenResized; }

    SceneManager& Scenes() const;
    LayoutLibrary& Layouts() const;
    AnimationLibrary& Animations() const;
    const ComponentRegistry& Registry() const;
    /// Every frame builds its list; showing it is up to the program's loop.
    Renderer& GetRenderer() const;

    // For the engine's own classes.
    Scheduler& GetScheduler() const;
    Graveyard& GetGraveyard() const;

private:
    struct Parts;

    void TakeInput();
    void FollowWindowSize();
    void SetFocus(bool hasFocus);
    void Update();

    std::unique_ptr<Parts> _parts;
    Vec2 _screenSize;
    Event<> _onScreenResized;
    bool _hasFocus = true;
    bool _isQuitting = false;
};

}  // namespace ottra
