#pragma once

#include "engine/scene/Component.h"

namespace ottra::game {

/// The tray behind the golden cards, shown only once the player has reached them.
class GoldenUIBack final : public Component {
public:
    static void Describe(Schema<GoldenUIBack>& schema);

private:
    void OnStart() override;
};

}  // namespace ottra::game
