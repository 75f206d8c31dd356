#pragma once

#include <functional>
#include <memory>

#include "base/Lifetime.h"
#include "tutorial/ITutorialMarkerQMButton.h"

namespace ottra::tutorial {

/// A spot that overlay elements follow as they follow a marked button: an interface position that moves when the
/// screen turns, such as a button of the level or a converted table point. It presses nothing.
class PointMarker final : public ITutorialMarkerQMButton, public Lifetime {
public:
    explicit PointMarker(std::function<Vec2()> where) : _where(std::move(where)) {}

    Vec2 Pos() const override { return _where(); }
    std::shared_ptr<IButtonScaler> CreateScaler() override { return nullptr; }
    void SimulateClick() override {}

private:
    std::function<Vec2()> _where;
};

}  // namespace ottra::tutorial
