#pragma once

#include <memory>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "social/avatars/AvatarManager.h"
#include "social/friends/FriendsManager.h"

namespace ottra {
class SpriteRenderer;
}

namespace ottra::friends {

/// Shows the player's avatar in a sprite beside it, at the size of the default picture: the default until the
/// player's own has arrived.
class AvatarPicture final : public Component {
public:
    static void Describe(Schema<AvatarPicture>& schema);

private:
    void OnStart() override;
    void OnDestroy() override;
    void Show(const SpritePtr& picture);

    DIVar<IAvatarManager> _avatars;
    DIVar<IFriendsManager> _friends;
    Ref<SpriteRenderer> _renderer;
    std::shared_ptr<IAvatar> _avatar;
};

}  // namespace ottra::friends
