#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "ui/screen/CoordConverter.h"

namespace ottra::game {

/// Keeps its object over a node of the other layer, at the same place on screen: a world point over a counter of the
/// interface, so that flights in the world can aim at it, or an interface point over a place of the table.
class ScreenPointFollower final : public Component {
public:
    static void Describe(Schema<ScreenPointFollower>& schema);

private:
    void OnStart() override { Follow(); }
    void OnLateFrame() override { Follow(); }
    void Follow();

    Ref<Transform> _target;
    bool _isTargetOnInterface = true;
    DIVar<ICoordConverter> _coordConverter;
};

}  // namespace ottra::game
