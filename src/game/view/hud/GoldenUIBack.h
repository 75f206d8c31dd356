#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "profile/managers/GoldenCardsManager.h"

namespace ottra::game {

/// The tray behind the golden cards, shown only once the player has reached them.
class GoldenUIBack final : public Component {
public:
    static void Describe(Schema<GoldenUIBack>& schema);

private:
    void OnStart() override;

    DIVar<profile::IGoldenCardsManager> _goldenCardsManager;
};

}  // namespace ottra::game
