#pragma once

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"

namespace ottra::drive {

/// The component of that kind somewhere in the scenes, for a scene that has one at most. Once found it is remembered
/// for as long as it lives, so that a bot asking every frame walks the scenes only while there is none.
template <class T>
Ref<T> FindInScenes() {
    static Ref<T> known;
    if (!known) {
        known = Engine::Get().Scenes().FindComponent<T>();
    }
    return known;
}

}  // namespace ottra::drive
