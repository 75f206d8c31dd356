/*
 * Builds a scene around a hidden, parentless top object whose active flag, taken from isLive,
 * gates everything beneath.
 */
#include "engine/scene/Scene.h"

#include <utility>

namespace ottra {

Scene::Scene(std::string name, int handle, bool isLive)
    : _name(std::move(name)), _handle(handle), _top(new SceneObject(_name)) {
    _top->_scene = this;
    _top->_isActiveInHierarchy = isLive;
}

Scene::~Scene() = default;

}  // namespace ottra
