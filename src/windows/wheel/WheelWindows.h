#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"
#include "ui/motion/Interpolations.h"
#include "windows/wheel/WheelManager.h"
#include "windows/wheel/WheelParts.h"

namespace ottra {
class Image;
class Label;
}  // namespace ottra

namespace ottra::windows {

/// What the two wheel popups share: the wheel, its spin and the texts around it. A spin draws first and then turns
/// the base so that it stops on the drawn sector.
class WheelPopup : public Component {
public:
    static constexpr float BOTTOM_OFFSET = 3000;

    static void Describe(Schema<WheelPopup>& schema);

    /// The text that describes the won sector on the free wheel, or on the paid one.
    static std::string FreeDescription(const WheelReward& reward);
    static std::string PaidDescription(const WheelReward& reward);

protected:
    /// Fills the sectors from the wheel's table and hands them to the lighting.
    void Prepare(int levelId, eWheelType type, float idleDelay);
    Routine Spin(eWheelType type);
    Routine ScaleTo(std::vector<Ref<SceneObject>> objects, float from, float to, float time, eInterpolation curve);
    Routine SlidePanel(float fromY, float toY, eInterpolation curve);
    std::vector<WheelReward> WonRewards() const;

    virtual std::string DescribeReward(const WheelReward& reward) const = 0;
    /// Once the prize is shown, the spin buttons give way to OK.
    virtual void HideSpinButtons() { _spinButton->SetActive(false); }

    Ref<SceneObject> _lightingObject;
    std::vector<Ref<SceneObject>> _sectors;
    Ref<SceneObject> _rotateBase;
    Ref<SceneObject> _spinButton;
    Ref<SceneObject> _okButton;
    Ref<SceneObject> _panel;
    std::vector<Ref<SceneObject>> _startTexts;
    Ref<Label> _caption;
    Ref<Label> _winDescriptionText;
    int _levelId = 0;
    Ref<IWheelLighting> _lighting;
    std::vector<WheelSectorReward> _rewards;
};

/// The free wheel of the map. A subscriber spins it a second time, on the subscribers' weights. Answers with every
/// prize won, once, when it closes.
class WheelWindow final : public WheelPopup {
public:
    using dClbk = std::function<void(std::vector<WheelReward>)>;

    static void Describe(Schema<WheelWindow>& schema);
    static void Create(int levelId, bool hasDisappearAnimation, dClbk clbk);

    void OnSpinClick();
    void OnExtraSpinClick();
    void OnOkClick();
    /// The backdrop and the back key: they take the prize like OK once there is one, and do nothing before.
    void OnBackClick();

private:
    void Init(int levelId, bool hasDisappearAnimation, dClbk clbk);
    std::string DescribeReward(const WheelReward& reward) const override { return FreeDescription(reward); }
    void HideSpinButtons() override;
    Routine SwitchToExtraSpin();
    Routine Leave();

    Ref<SceneObject> _extraSpinButton;
    bool _hasDisappearAnimation = false;
    bool _isExtraSpin = false;
    bool _isClosing = false;
    dClbk _clbk;
};

/// Lets the seller start the spin that the store has confirmed.
class IPurchaseWheelWindow : public virtual Lifetime {
public:
    virtual void Spin() = 0;
};

/// The paid wheel. Its spin button only asks the seller to buy a spin; the seller calls `Spin` once the store
/// confirms.
class PurchaseWheelWindow final : public WheelPopup, public IPurchaseWheelWindow {
public:
    enum class eResult { OPEN, SPIN, CLOSE };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("OPEN", "SPIN", "CLOSE"); }
    using dPurchaseWheelWindowCallback =
        std::function<void(Ref<IPurchaseWheelWindow> window, eResult result, std::vector<WheelReward> rewards)>;

    static void Describe(Schema<PurchaseWheelWindow>& schema);
    static void Create(int levelId, bool hasAppearAnimation, dPurchaseWheelWindowCallback clbk);

    void Spin() override;

    void OnSpinClick();
    void OnOkClick();
    /// Also the backdrop and the back key while the cross shows. Hands over whatever was won so far.
    void OnCloseClick();

private:
    void Init(int levelId, bool hasAppearAnimation, dPurchaseWheelWindowCallback clbk);
    std::string DescribeReward(const WheelReward& reward) const override { return PaidDescription(reward); }
    Routine Appear();
    void Answer(eResult result, std::vector<WheelReward> rewards);
    void Leave();

    Ref<Image> _closeButton;
    Ref<Label> _price;
    bool _isClosing = false;
    bool _isSpinning = false;
    dPurchaseWheelWindowCallback _clbk;
};

}  // namespace ottra::windows
