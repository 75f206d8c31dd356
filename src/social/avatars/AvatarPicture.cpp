/*
 * Puts the default picture in the renderer, then asks the avatar manager for the player's address
 * and swaps the result in through the same Show.
 */
#include "social/avatars/AvatarPicture.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/schema/Schema.h"

namespace ottra::friends {

void AvatarPicture::Describe(Schema<AvatarPicture>& schema) {
    schema.Required("renderer", &AvatarPicture::_renderer);
}

void AvatarPicture::OnStart() {
    // Show uses the manager unchecked, so nothing may reach it without one.
    if (!_avatars) {
        return;
    }
    Show(_avatars->DefaultAvatar());
    const std::string address = _friends ? _friends->Me().AvatarUrl() : std::string();
    // The address is read once; when it is empty the default stays.
    if (!address.empty()) {
        _avatar = _avatars->GetAvatar(address);
        _avatar->GetTexture(Guard([this](const SpritePtr& picture) { Show(picture); }));
    }
}

void AvatarPicture::OnDestroy() {
    if (_avatar) {
        _avatar->Dispose();
    }
}

void AvatarPicture::Show(const SpritePtr& picture) {
    if (!picture) {
        return;
    }
    const SpritePtr& fallback = _avatars->DefaultAvatar();
    _renderer->SetSprite(picture);
    // Without a default picture the sprite takes the picture's own size.
    _renderer->SetSize(fallback ? fallback->size : picture->size);
}

}  // namespace ottra::friends
