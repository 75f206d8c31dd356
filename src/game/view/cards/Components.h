#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::game::view {

/// The card views, their attachments and skins, by the names that layouts use.
void RegisterCardComponents(ComponentRegistry& registry);

}  // namespace ottra::game::view
