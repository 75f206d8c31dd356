#pragma once

#include "engine/scene/Component.h"

namespace ottra::game {

/// Shows the current chapter's table background on the image of its object, or with `sky` the plain sky above it.
class TableBack final : public Component {
public:
    static void Describe(Schema<TableBack>& schema);

private:
    void OnStart() override;

    bool _sky = false;
};

}  // namespace ottra::game
