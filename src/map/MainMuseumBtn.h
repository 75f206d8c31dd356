#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "museum/IMuseumManager.h"
#include "profile/managers/VirtualGoodsManager.h"

namespace ottra {
class Label;
}

namespace ottra::map {

/// The way into the museum. Its badge counts the exhibits that the player could buy now, as the map opens.
class MainMuseumBtn final : public Component {
public:
    static constexpr float FADE_TIME = 0.3f;  ///< Seconds.

    static void Describe(Schema<MainMuseumBtn>& schema);

    void OnClick();

private:
    void OnStart() override;

    Ref<SceneObject> _alertPanel;
    Ref<Label> _alertValue;
    bool _isLeaving = false;
    DIVar<museum::IMuseumManager> _museumManager;
    DIVar<profile::IVirtualGoodsManager> _virtualGoodsManager;
};

}  // namespace ottra::map
