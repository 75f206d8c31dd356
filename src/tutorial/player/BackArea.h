#pragma once

#include "engine/resources/Sprite.h"
#include "tutorial/player/Element.h"

namespace ottra::tutorial {

class HoleImage;

/// The dark area over the screen: with a hole on the spot that a lesson points at, or filled when there is none.
class BackArea final : public Element {
public:
    enum class eState { HOLE, FILL };

    static void Describe(Schema<BackArea>& schema);

    void SetState(eState state);

private:
    SpritePtr _hole;
    SpritePtr _fill;
    Ref<HoleImage> _holeImage;
};

}  // namespace ottra::tutorial
