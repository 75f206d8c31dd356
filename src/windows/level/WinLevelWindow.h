#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"
#include "windows/level/LevelResultWindow.h"

namespace ottra {
class CanvasGroup;
class Graphic;
class Image;
class Label;
class ToggleButton;
}  // namespace ottra

namespace ottra::windows {

/// The won level's tally: the credits, the level-cleared bonus, the pearls and the double-credits badge count up, and
/// the player chooses to replay or go on. The answer does not close the popup; level flow does.
class WinLevelWindow final : public Component, public IWinLevelWindow {
public:
    enum class eResult { REPLAY, NEXT };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("REPLAY", "NEXT"); }

    /// The pearls earned, if the level paid any, and whether the subscription doubled them.
    struct sPearls {
        std::optional<int> count;
        bool isVip = false;
    };

    /// `hasShare`: the player asked to share the win.
    using dOnClose = std::function<void(eResult result, bool hasShare)>;

    static void Describe(Schema<WinLevelWindow>& schema);

    static Ref<IWinLevelWindow> Create(bool isTwoButtons, int creditsCount, int levelClearedCount, int starsCount,
                                       sPearls pearls, bool isDoubleCredits, dOnClose clbk);

    void Close() override;
    void Show() override;
    void Hide() override;

    void OnReplayClick();
    void OnNextClick();
    void OnCloseClick();
    void OnShareToggle(bool isOn);

private:
    void Init(bool isTwoButtons, int creditsCount, int levelClearedCount, int starsCount, sPearls pearls,
              bool isDoubleCredits, dOnClose clbk);
    Routine Tally(int creditsCount, int levelClearedCount, int starsCount, sPearls pearls, bool isDoubleCredits);
    Routine VipPearls(float time);
    void Answer(eResult result, bool hasShare);

    Ref<CanvasGroup> _selfCanvasGroup;
    std::vector<Ref<Image>> _stars;
    Ref<Label> _creditsCount;
    Ref<Label> _levelClearedCount;
    Ref<Label> _pearlsCount;
    Ref<Label> _vipPearlsCount;
    Ref<Label> _totalCount;
    Ref<SceneObject> _pearls;
    Ref<SceneObject> _twoButtons;
    Ref<SceneObject> _oneButton;
    Ref<Graphic> _x2;  ///< The double-credits badge.
    Ref<ToggleButton> _toggle;
    Ref<SceneObject> _sharePanel;
    dOnClose _clbk;
    bool _hasShare = false;
};

using dOnWinLevelWindowClose = WinLevelWindow::dOnClose;

}  // namespace ottra::windows
