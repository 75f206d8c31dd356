#pragma once

#include <functional>

#include "base/EnumNames.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class Label;
class ScrollView;
}  // namespace ottra

namespace ottra::windows {

/// The rules of the game, to scroll through.
class GameRulesWindow final : public Component {
public:
    enum class eResult { EXIT };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("EXIT"); }

    static void Describe(Schema<GameRulesWindow>& schema);
    static void Create(std::function<void(eResult)> clbk);

    /// The scroll position one view further up (`pages` 1) or down (-1), where 1 is the top; kept within 0 and 1.
    static float ScrollTarget(float position, float viewportHeight, float contentHeight, int pages);

    void OnScrollUpClick();
    void OnScrollDownClick();
    void OnExitClick();

private:
    static constexpr float SCROLL_TIME = 0.5f;  ///< Seconds.

    void Init(std::function<void(eResult)> clbk);
    void ScrollBy(int pages);

    DIVar<conf::IConf> _config;
    Ref<ScrollView> _scrollRect;
    Ref<Label> _text3;
    std::function<void(eResult)> _clbk;
    CoroutineInterpolator _scroll{this};
};

}  // namespace ottra::windows
