#pragma once

#include "tutorial/markers/TutorialMarker.h"

namespace ottra {
class QMButton;
}

namespace ottra::tutorial {

/// Marks a button of its own object, which a lesson may press and scale.
class TutorialMarkerQMButton final : public TutorialMarker, public ITutorialMarkerQMButton {
public:
    class ButtonScaler;

    static void Describe(Schema<TutorialMarkerQMButton>& schema);

    Vec2 Pos() const override;
    std::shared_ptr<IButtonScaler> CreateScaler() override;
    void SimulateClick() override;

private:
    void OnInitMe() override;

    Ref<QMButton> _button;
};

}  // namespace ottra::tutorial
