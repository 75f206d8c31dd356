#pragma once

#include "engine/scene/Component.h"

namespace ottra {
class CoordConverter;
}

namespace ottra::museum {

/// Keeps a world point under an object of the interface, so that the harvest's coins fly to the harvest button
/// wherever the screen's shape puts it.
class MuseumCoinTarget final : public Component {
public:
    static void Describe(Schema<MuseumCoinTarget>& schema);

private:
    void OnLateFrame() override;

    Ref<Transform> _follow;
    Ref<CoordConverter> _converter;
};

}  // namespace ottra::museum
