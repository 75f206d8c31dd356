#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::game {

/// The game table: card places, tap routing, animation containers, the card controller and the table's movement.
void RegisterTableComponents(ComponentRegistry& registry);

}  // namespace ottra::game
