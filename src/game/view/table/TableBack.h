#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ottra::game {

/// Shows the current chapter's table background on the image of its object, or with `part` a picture that goes with
/// it, such as "BackSky" for the sky above it.
class TableBack final : public Component {
public:
    static void Describe(Schema<TableBack>& schema);

private:
    void OnStart() override;

    std::string _part;  ///< Empty for the background itself.
};

}  // namespace ottra::game
