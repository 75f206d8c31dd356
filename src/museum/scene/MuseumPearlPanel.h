#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "profile/managers/VirtualGoodsManager.h"

namespace ottra {
class AnimatedCounter;
}

namespace ottra::museum {

/// The museum's pearl counter; it counts along whenever the pearls change.
class MuseumPearlPanel final : public Component {
public:
    static void Describe(Schema<MuseumPearlPanel>& schema);

private:
    void OnStart() override;

    Ref<AnimatedCounter> _counter;
    DIVar<profile::IVirtualGoodsManager> _manager;
};

}  // namespace ottra::museum
