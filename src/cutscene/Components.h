#pragma once

namespace ottra {

class ComponentRegistry;

namespace cutscene {

/// The runner, the portraits, the dialog box, the title card and the 28 scene scripts.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace cutscene
}  // namespace ottra
