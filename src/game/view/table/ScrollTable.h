#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/view/table/IScrollTable.h"

namespace ottra::game {

class FadeArea;
class FinishTape;
class IGameMediator;

/// The hints of a table that scrolls to the right: arrows and a path while it can still scroll, and the finish tape at
/// its far end.
class ScrollTable final : public Component, public IScrollTable {
public:
    static void Describe(Schema<ScrollTable>& schema);

    void UpdateState(bool isShowArrows, float time) override;

private:
    static constexpr float FADE_TIME = 0.25f;      ///< Seconds, when the interface leaves.
    static constexpr float PATH_SHOW_TIME = 0.5f;  ///< Seconds.

    void OnStart() override;
    void OnUIDisappear();

    DIVar<IGameMediator> _gameMediator;
    Ref<FadeArea> _arrows;
    Ref<FadeArea> _path;
    Ref<FinishTape> _finishTape;
    Ref<Transform> _field;
    bool _isInit = false;
};

}  // namespace ottra::game
