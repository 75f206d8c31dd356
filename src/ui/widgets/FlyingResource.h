#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace ottra {

/// One coin or pearl on its way. It destroys itself on arrival. Positions are in the world.
class FlyingResourceObj final : public Component {
public:
    /// A copy of this template, switched on, at scale 1.
    Ref<FlyingResourceObj> CloneMe(ParentArg parent, Vec2 pos) const;

    /// Fades the object's image in.
    void Show();
    /// Along a curve that is a little different every time.
    void Fly(Vec2 to, std::function<void()> onComplete, float time);
    /// The same after a target that may move.
    void Fly(Ref<Transform> to, std::function<void()> onComplete, float time);

private:
    void FlyAfter(std::function<Vec2()> target, std::function<void()> onComplete, float time);
};

using IFlyingResourceObj = FlyingResourceObj;

/// A burst of icons that appear around a point, hover, and fly off to a counter.
class FlyingResource final : public Component {
public:
    static void Describe(Schema<FlyingResource>& schema);

    /// `onProgress` gets the running amount as each icon arrives, and `endResources` at the last. With nothing to
    /// carry, `onComplete` comes inside this call. Either callback may be empty.
    RoutineHandle Run(int startResources, int endResources, Vec2 from, Vec2 to,
                      std::function<void(int)> onProgress = {}, std::function<void()> onComplete = {});

private:
    struct Burst;

    Routine Play(std::shared_ptr<Burst> burst, Vec2 from, Vec2 to);
    Routine Send(std::shared_ptr<Burst> burst, Vec2 from, Vec2 to);

    Ref<SceneObject> _parent;
    Ref<FlyingResourceObj> _flyObjTemplate;
    int _maxResourceObjectsCount = 20;
};

using IFlyingResource = FlyingResource;

}  // namespace ottra
