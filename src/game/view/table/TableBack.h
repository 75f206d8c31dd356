#pragma once

#include "engine/scene/Component.h"

namespace ottra::game {

/// Shows the current chapter's table background on the image of its object.
class TableBack final : public Component {
public:
    static void Describe(Schema<TableBack>& schema);

private:
    void OnStart() override;
};

}  // namespace ottra::game
