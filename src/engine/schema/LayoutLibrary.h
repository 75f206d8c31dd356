#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/schema/DataFolder.h"

namespace ottra {

/// The scene and layout files, each read once and with its kits worked in. Everything here throws `DataError`.
class LayoutLibrary {
public:
    DataFolder& SceneFiles() { return _sceneFiles; }
    DataFolder& LayoutFiles() { return _layoutFiles; }

    /// The layout's root `<object>`, in which only objects and components are left.
    const DataNode& Layout(std::string_view name, const DataPlace& asker = {});
    /// The layout's objects, built once to be cloned. They belong to no loaded scene and never wake.
    SceneObject& Template(std::string_view name, const DataPlace& asker = {});

    /// Reads the scene's file, so that a broken one is found before the old scene is given up.
    const DataNode& PrepareScene(std::string_view name);
    /// Fills an empty scene from the file of its name. In a live scene the objects wake.
    void BuildScene(Scene& scene);

private:
    DataNode Expand(const DataNode& object);

    DataFolder _sceneFiles{"scenes"};
    DataFolder _layoutFiles{"layouts"};
    std::map<std::string, DataNode> _scenes;
    std::map<std::string, DataNode> _layouts;
    std::set<std::string> _expanding;  ///< To catch a kit that is built on itself.
    Scene _templateScene{"(templates)", 0, false};
    std::map<std::string, Ref<SceneObject>> _templates;
};

}  // namespace ottra
