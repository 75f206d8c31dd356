/*
 * Joins two roles in one component: the museum view switches the exhibit on and off, while the
 * input system delivers taps to it. A tap arrives in OnMeClick and leaves through the click event
 * with the exhibit itself as argument. The object lists and the timing are filled in through
 * Describe, so the look of an exhibit is data and not code.
 */
#pragma once

#include <vector>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/view/routing/IEventObjectBehaviour.h"
#include "game/view/routing/IInputEventSystem.h"
#include "museum/IMuseumView.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class ClipPlayer;
class ParticleEmitter;
}  // namespace ottra

namespace ottra::museum {

/// The picture of one exhibit in its room: the empty stand until it is bought, the exhibit after.
class MuseumSceneItem final : public Component, public IMuseumSceneItem, public game::IEventObjectBehaviourClick {
public:
    static void Describe(Schema<MuseumSceneItem>& schema);

    std::string ItemId() const override { return _itemId; }
    void Activate(bool play) override;
    void Deactivate() override;
    const Event<IMuseumSceneItem&>& OnClick() const override { return _onClick; }
    Vec2 Position() const override;

    void OnMeClick() override;
    int SortingOrder() const override { return _eventSortingOrder; }
    Transform& RegisteredTransform() const override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void PlayAnimation(bool play);
    static void SetActive(const std::vector<Ref<SceneObject>>& objects, bool isActive);

    DIVar<game::IInputEventSystem> _inputEventSystem;
    std::string _itemId;
    std::vector<Ref<SceneObject>> _showItems;
    std::vector<Ref<SceneObject>> _hideItems;
    // Hidden on activation and not brought back by Deactivate.
    std::vector<Ref<SceneObject>> _hideBeforeActivate;
    float _showAfterTime = 0.5f;  ///< Seconds from the appearance's start to `_showAfterActivate`.
    std::vector<Ref<SceneObject>> _showAfterActivate;
    // Required, as the methods use it without a null check; the harvest's coins also start from
    // its position.
    Ref<Transform> _collideTransform;
    Ref<ParticleEmitter> _showParticle;
    // May be empty; the exhibit then changes only through its object lists.
    Ref<ClipPlayer> _animate;
    int _eventSortingOrder = 0;
    Event<IMuseumSceneItem&> _onClick;
    CoroutineInterpolator _timer{this};
};

}  // namespace ottra::museum
