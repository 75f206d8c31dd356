#pragma once

#include <string>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "profile/IHarvestingManager.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class Label;
}

namespace ottra::museum {

/// A button for the visitors' harvest: a waiting look, and a ready look once the harvest can be collected.
class MuseumButton : public Component {
public:
    /// The ready look is shown.
    virtual bool MeActive() const = 0;
    virtual void SetMeActive(bool isActive) = 0;
    /// With the new state, true for ready.
    virtual const Event<bool>& OnActivate() const = 0;

protected:
    /// The harvest is switched on and ready.
    static bool IsReady(const profile::IHarvestingManager& harvest);
};

/// The map's harvest button. Its label tells what waits, and, while the harvest waits, turns every few seconds into the
/// countdown and back.
class MuseumButtonForMap final : public MuseumButton {
public:
    static void Describe(Schema<MuseumButtonForMap>& schema);

    bool MeActive() const override { return _atcive; }
    void SetMeActive(bool isActive) override { Activate(isActive, false); }
    const Event<bool>& OnActivate() const override { return _onActivate; }

private:
    static constexpr float SHOW_TIME = 0.5f;  ///< Seconds between refreshes of the countdown, and of each half fade.

    void OnStart() override;
    void OnFrame() override;
    void Activate(bool isReady, bool isStart);
    void Alternate();
    std::string GetText() const;
    std::string CountdownText() const;
    void SetLabelAlpha(float alpha);

    Ref<SceneObject> _normalBtn;
    Ref<SceneObject> _activeBtn;
    Ref<Label> _text;
    std::string _normalTextId;
    std::string _activeTextId;
    std::string _switchableTextId;  ///< Holds "[n]" where the countdown goes.
    bool _enambleSwitch = true;
    float _timeSwitch = 5;   ///< Seconds between two turns of the label.
    float _ellapseTime = 0;  ///< Seconds since the last turn or refresh.
    bool _atcive = false;
    bool _switch = false;  ///< The label shows the countdown.
    DIVar<profile::IHarvestingManager> _harvestManager;
    CoroutineInterpolator _alphaInterp{this};
    Event<bool> _onActivate;
};

/// The museum's harvest button, with the time to the next harvest while it waits.
class MuseumButtonForMuseum final : public MuseumButton {
public:
    static void Describe(Schema<MuseumButtonForMuseum>& schema);

    bool MeActive() const override { return _atcive; }
    void SetMeActive(bool isActive) override { Activate(isActive); }
    const Event<bool>& OnActivate() const override { return _onActivate; }

private:
    void OnStart() override;
    void OnFrame() override;
    void Refresh();
    void Activate(bool isReady);

    Ref<SceneObject> _normalBtn;
    Ref<SceneObject> _activeBtn;
    Ref<Label> _timerText;
    bool _atcive = false;
    bool _isStarted = false;
    DIVar<profile::IHarvestingManager> _harvestManager;
    Event<bool> _onActivate;
};

/// Makes a harvest button above it pulse while it is ready.
class MuseumActiveAnimate final : public Component {
public:
    static void Describe(Schema<MuseumActiveAnimate>& schema);

private:
    static constexpr float CHANGE_TIME = 1.2f;  ///< Seconds of one beat, and of the rest after it.
    static constexpr float SMALL = 0.95f;
    static constexpr float BIG = 1.1f;

    void OnWake() override;
    void OnChange(bool isReady);
    Routine Pulse();

    bool _active = false;
    CoroutineInterpolator _scaleInterp{this};
    RoutineHandle _pulse;
    Ref<MuseumButton> _button;
};

}  // namespace ottra::museum
