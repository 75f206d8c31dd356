#pragma once

#include <memory>

#include "core/DI.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "map/IMapLevel.h"
#include "map/IMapPlayer.h"
#include "map/IWheelOnMapManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "social/avatars/AvatarManager.h"
#include "social/friends/FriendsManager.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class SpriteRenderer;
}

namespace ottra::map {

/// The player's avatar: it stands on the current level's button and hops in an arc to another level, onto a wheel or
/// to a chapter's end point. It shows the player's own picture once that has arrived, and the default until then, every
/// one as wide as the layout's picture.
class MapPlayer final : public Component, public IMapPlayer {
public:
    /// Map units by which a hop's top rises above the higher of its ends.
    static constexpr float ADDITION_Y_FOR_FLY_BETWEEN_LEVELS = 60;

    static void Describe(Schema<MapPlayer>& schema);

    int Level() const override { return _level; }
    void UpdateLevel(float time) override;
    void GoToWheel(float time, int wheelId) override;
    void GoToEndPoint(float time, int chapterId) override;
    const Event<>& OnUpdatePosition() const override { return _onUpdatePosition; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void HopTo(Vec2 target, float time);
    void ShowTexture(const SpritePtr& texture);

    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<IMapLevelsMediator> _levelsManager;
    DIVar<IWheelOnMapManager> _wheelOnMapManager;
    DIVar<friends::IFriendsManager> _friendsManager;
    DIVar<friends::IAvatarManager> _avatarManager;
    Ref<SpriteRenderer> _avatarIcon;          ///< Its sprite in the layout is the default picture.
    CoroutineInterpolator _moveInterp{this};  ///< Ready before the start: the map may send the avatar off first.
    std::shared_ptr<friends::IAvatar> _avatar;
    int _level = 0;
    SpritePtr _sprite;  ///< The current picture at the avatar's size.
    int _defaultAvatarWidth = 0;
    Event<> _onUpdatePosition;
};

}  // namespace ottra::map
