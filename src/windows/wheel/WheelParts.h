#pragma once

#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "windows/wheel/WheelReward.h"

namespace ottra {
class Image;
class Label;
}  // namespace ottra

namespace ottra::windows {

/// One of the eight sectors of a fortune wheel: what it holds and its light.
class IWheelSector : public virtual Lifetime {
public:
    virtual void SetLight(bool isOn) = 0;
    virtual void Fill(const WheelReward& reward) = 0;
    /// Shrinks the sector's content to nothing at once and springs it back after `delay` seconds.
    virtual void Bounce(float delay, float time) = 0;
};

class WheelSector final : public Component, public IWheelSector {
public:
    static void Describe(Schema<WheelSector>& schema);

    void SetLight(bool isOn) override;
    /// Each label's own "[count]" becomes the count of the prize of the same index. Each slot shows the prize of its
    /// index, and the icons show what kind it is, so that one layout serves every wheel.
    void Fill(const WheelReward& reward) override;
    void Bounce(float delay, float time) override;

    /// The icon of a prize of that kind.
    static std::string RewardSprite(eWheelReward kind);

private:
    void OnWake() override;

    Ref<SceneObject> _panel;
    std::vector<Ref<Label>> _sectorTexts;
    Ref<SceneObject> _sectorLight;
    std::vector<Ref<SceneObject>> _slots;
    std::vector<Ref<Image>> _icons;
    std::vector<std::string> _layoutTexts;
};

/// A lamp on the wheel's rim or hub.
class IWheelLamp : public virtual Lifetime {
public:
    virtual void SetActive(bool isOn) = 0;
};

class WheelLamp final : public Component, public IWheelLamp {
public:
    static void Describe(Schema<WheelLamp>& schema);
    void SetActive(bool isOn) override;

private:
    Ref<Image> _image;
    SpritePtr _active;
    SpritePtr _disabled;
};

/// The lamps and sector lights of a wheel: a running pattern while it waits, one lit sector while it turns, and the
/// won sector blinking with the pointer's lamp at the end.
class IWheelLighting : public virtual Lifetime {
public:
    virtual void Initialize(std::vector<Ref<IWheelSector>> sectors, float idleDelay) = 0;
    virtual void StopAll() = 0;
    virtual void StartIdle() = 0;
    /// Lights that sector and the three lamp pairs around it; any other id lights nothing.
    virtual void LightSingleSector(int sectorId, bool lightInner) = 0;
    /// Runs alongside whatever else the lighting does.
    virtual void StartBlinking(int sectorId) = 0;
};

class WheelLighting final : public Component, public IWheelLighting {
public:
    /// The idle pattern: the two rings chasing each other, or blinking by turns.
    enum class eAnimation { DEFAULT, PURCHASE };
    friend constexpr auto EnumNames(eAnimation) { return NamesInOrder<eAnimation>("DEFAULT", "PURCHASE"); }

    static void Describe(Schema<WheelLighting>& schema);

    void Initialize(std::vector<Ref<IWheelSector>> sectors, float idleDelay) override;
    void StopAll() override;
    void StartIdle() override;
    void LightSingleSector(int sectorId, bool lightInner) override;
    void StartBlinking(int sectorId) override;

    /// Whether lamp pair `pair` of `lampCount` belongs to the sector: the pair at its middle and one on each side.
    static bool IsPairOfSector(int pair, int lampCount, int sectorId);

private:
    struct LampPair {
        Ref<IWheelLamp> inner;
        Ref<IWheelLamp> outer;
    };

    Routine Idle(float delay);
    Routine Blink(int sectorId);

    Ref<SceneObject> _arrowLamp;
    std::vector<Ref<SceneObject>> _innerLamps;
    std::vector<Ref<SceneObject>> _outerLamps;
    eAnimation _animation = eAnimation::DEFAULT;
    std::vector<Ref<IWheelSector>> _sectors;
    int _lampCount = 0;
    std::vector<LampPair> _lamps;
};

/// The turn of a wheel's base: `Angle` of the eased step count `e`, and which sector the lights show at `e`.
struct WheelSpin {
    static constexpr float TIME = 7;
    static constexpr int SECTORS = 8;
    static constexpr float STEP = 45;

    /// Steps of 45 degrees from rest to the drawn sector: five turns and the way to it.
    static int Target(int sectorId) { return 47 - sectorId; }
    /// The eased step count `time` seconds into a spin to `target`.
    static float Steps(float target, float time);
    /// The sector lit while the base stands `steps` in; 8, which lights none, at the start.
    static int LitSector(float steps);
    static float Angle(float steps) { return -STEP * steps; }
};

}  // namespace ottra::windows
