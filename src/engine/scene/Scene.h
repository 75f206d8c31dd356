#pragma once

#include <memory>
#include <string>

#include "base/Lifetime.h"
#include "engine/scene/SceneObject.h"

namespace ottra {

/// A set of root objects that is loaded and unloaded as one. Scenes are made by the `SceneManager`.
class Scene final : public virtual Lifetime {
public:
    /// Nothing in a scene that is not live ever wakes.
    Scene(std::string name, int handle, bool isLive);
    ~Scene() override;

    /// Its file's name in data/scenes, without ".xml".
    const std::string& Name() const { return _name; }
    /// Differs for every scene loaded in this run, also for the same file loaded again.
    int Handle() const { return _handle; }

    OwnedRange<SceneObject> Roots() const { return _top->Children(); }
    void DestroyRoots() { _top->DestroyChildren(); }

private:
    friend class LayoutLibrary;
    friend class SceneManager;
    friend class SceneObject;

    SceneObject& Top() const { return *_top; }

    std::string _name;
    int _handle;
    std::unique_ptr<SceneObject> _top;
};

}  // namespace ottra
