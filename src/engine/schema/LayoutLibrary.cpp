/*
 * Loads scene and layout files, expands their kits and builds objects from the result. Layout and
 * Expand call each other: expanding an object asks for the layout its `from` names, which is
 * expanded in turn before it is cached. Templates and scenes are then built from the cached nodes,
 * which stay at a fixed address in their maps.
 */
#include "engine/schema/LayoutLibrary.h"

#include <fmt/format.h>

#include "engine/schema/LayoutMerge.h"
#include "engine/schema/TreeAssembler.h"

namespace ottra {
namespace {

const DataNode& Expect(const DataNode& node, std::string_view tag) {
    if (node.tag != tag) {
        node.place.Fail(fmt::format("expected <{}>, not <{}>", tag, node.tag));
    }
    return node;
}

}  // namespace

const DataNode& LayoutLibrary::Layout(std::string_view name, const DataPlace& asker) {
    const std::string& fullName = _layoutFiles.FullName(name, asker);
    if (const auto known = _layouts.find(fullName); known != _layouts.end()) {
        return known->second;
    }
    // A name is in this set only while its layout is being expanded. If A is built from B and B
    // from A, the second request for A finds no cache entry, fails to insert, and stops the
    // endless recursion.
    if (!_expanding.insert(fullName).second) {
        asker.Fail(fmt::format("'{}' is built on itself", fullName));
    }
    try {
        DataNode root = _layoutFiles.Read(fullName);
        // Added before expansion, since otherwise a root with a `from` would end up with its kit's
        // name.
        if (!root.Find("name")) {
            root.attributes.push_back({"name", DataFolder::ShortName(fullName), root.place});
        }
        const DataNode& layout = _layouts.emplace(fullName, Expand(Expect(root, "object"))).first->second;
        _expanding.erase(fullName);
        return layout;
    } catch (const DataError&) {
        // Left in the set, the name would make the next request report a cycle instead of the real
        // error.
        _expanding.erase(fullName);
        throw;
    }
}

SceneObject& LayoutLibrary::Template(std::string_view name, const DataPlace& asker) {
    Ref<SceneObject>& root = _templates[_layoutFiles.FullName(name, asker)];
    if (!root) {
        // Known before its fields are read, so that templates may refer to each other.
        TreeAssembler assembler(_templateScene.Top());
        root = &assembler.Build(Layout(name));
        assembler.Finish();
    }
    return *root;
}

const DataNode& LayoutLibrary::PrepareScene(std::string_view name) {
    const std::string& fullName = _sceneFiles.FullName(name);
    if (const auto known = _scenes.find(fullName); known != _scenes.end()) {
        return known->second;
    }
    DataNode scene = _sceneFiles.Read(fullName);
    Expect(scene, "scene");
    for (DataNode& root : scene.children) {
        root = Expand(Expect(root, "object"));
    }
    // Cached only after every root has expanded, so a scene that fails leaves no entry behind.
    return _scenes.emplace(fullName, std::move(scene)).first->second;
}

void LayoutLibrary::BuildScene(Scene& scene) {
    TreeAssembler assembler(scene.Top());
    assembler.BuildScene(PrepareScene(scene.Name()));
    assembler.Finish();
}

DataNode LayoutLibrary::Expand(const DataNode& object) {
    return ExpandObject(
        object, [this](const DataAttribute& from) -> const DataNode& { return Layout(from.value, from.place); });
}

}  // namespace ottra
