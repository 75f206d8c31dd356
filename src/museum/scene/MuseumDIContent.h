#pragma once

#include "core/DIContext.h"
#include "game/view/routing/IInputEventSystem.h"
#include "museum/IMuseumView.h"

namespace ottra::museum {

/// Publishes the museum scene's taps on exhibits and its controller. It must be the scene's first object.
class MuseumDIContent final : public DIContext {
public:
    static void Describe(Schema<MuseumDIContent>& schema);

private:
    void OnBind() override;

    Ref<game::IInputEventSystem> _inputEventSystem;
    Ref<IMuseumView> _museumView;
};

}  // namespace ottra::museum
