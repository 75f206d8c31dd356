/*
 * Makes object trees through a `TreeAssembler`, from a layout or from a living object. Either way
 * `Finish` must follow the building before the root is handed out.
 */
#include "engine/scene/Instantiate.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/TypeName.h"
#include "engine/Engine.h"
#include "engine/schema/LayoutLibrary.h"
#include "engine/schema/TreeAssembler.h"

namespace ottra {

SceneObject& Instantiate(std::string_view layout, ParentArg parent) {
    TreeAssembler assembler(parent);
    SceneObject& root = assembler.Build(Engine::Get().Layouts().Layout(layout));
    assembler.Finish();
    return root;
}

SceneObject& Clone(const SceneObject& original, ParentArg parent) {
    TreeAssembler assembler(parent);
    SceneObject& root = assembler.Copy(original);
    assembler.Finish();
    return root;
}

Component& detail::CloneComponent(const Component& original, ParentArg parent) {
    // The counterpart is found by position: the third component has index 2, and so has its copy.
    // The search needs no bound, since a component is in its own object's list.
    const auto siblings = original.Object().Components();
    std::size_t index = 0;
    while (&siblings[index] != &original) {
        ++index;
    }
    return Clone(original.Object(), parent).Components()[index];
}

void detail::ThrowNotOnRoot(SceneObject& root, std::string_view layout, const std::type_info& type) {
    // The tree is already built by now, so it is doomed before the throw and does not stay in the
    // scene.
    root.Destroy();
    throw std::invalid_argument(fmt::format("The layout '{}' has no {} on its root", layout, TypeName(type)));
}

}  // namespace ottra
