#pragma once

#include <functional>
#include <optional>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"
#include "windows/level/LevelResultWindow.h"

namespace ottra {
class CanvasGroup;
class Graphic;
class Label;
}  // namespace ottra

namespace ottra::windows {

/// The lost level's tally: what the cards earned still counts up, and the player replays or leaves. The answer does
/// not close the popup; level flow does.
class LoseLevelWindow final : public Component, public ILoseLevelWindow {
public:
    enum class eResult { REPLAY, CLOSE };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("REPLAY", "CLOSE"); }

    static void Describe(Schema<LoseLevelWindow>& schema);

    /// Level flow passes 0 for `levelClearedCount`.
    static Ref<ILoseLevelWindow> Create(int creditsCount, int levelClearedCount, std::optional<int> pearlsCount,
                                        bool isDoubleCredits, std::function<void(eResult)> clbk);

    void Close() override;
    void Show() override;
    void Hide() override;

    void OnRepeatClick();
    void OnCancelClick();

private:
    void Init(int creditsCount, int levelClearedCount, std::optional<int> pearlsCount, bool isDoubleCredits,
              std::function<void(eResult)> clbk);
    Routine Tally(int creditsCount, int levelClearedCount, std::optional<int> pearlsCount, bool isDoubleCredits);
    void Answer(eResult result) const;

    Ref<CanvasGroup> _selfCanvasGroup;
    Ref<Label> _creditsCount;
    Ref<Label> _levelClearedCount;
    Ref<Label> _pearlsCount;
    Ref<Label> _totalCount;
    Ref<Graphic> _x2;  ///< The double-credits badge.
    Ref<SceneObject> _pearls;
    std::function<void(eResult)> _clbk;
};

}  // namespace ottra::windows
