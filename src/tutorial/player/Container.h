#pragma once

#include "tutorial/player/Element.h"

namespace ottra::tutorial {

/// An empty place in the overlay, where a lesson may put copies of objects of the screen.
class IContainer {
public:
    virtual ~IContainer() = default;

    virtual ottra::Transform& Transform() = 0;
};

class Container final : public Element, public IContainer {
public:
    ottra::Transform& Transform() override { return GetTransform(); }
};

}  // namespace ottra::tutorial
