#include "map/MapPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/draw/SpriteRenderer.h"
#include "engine/schema/Schema.h"
#include "map/ChapterEndPoint.h"
#include "ui/motion/Interpolations.h"

namespace ottra::map {
namespace {

constexpr float INSTANT = 0.0001f;  ///< Seconds.
constexpr float STANDING = 0.1f;    ///< Map units; nearer than this the avatar is already there.

}  // namespace

void MapPlayer::Describe(Schema<MapPlayer>& schema) {
    schema.Field("avatarIcon", &MapPlayer::_avatarIcon);
}

void MapPlayer::OnStart() {
    if (_avatarIcon && _avatarIcon->GetSprite()) {
        _defaultAvatarWidth = static_cast<int>(std::lround(_avatarIcon->GetSprite()->size.x));
    }
    UpdateLevel(0);
    if (!_avatarIcon || !_avatarManager) {
        return;
    }
    ShowTexture(_avatarManager->DefaultAvatar());
    const std::string address = _friendsManager ? _friendsManager->Me().AvatarUrl() : std::string();
    if (address.empty()) {
        return;
    }
    _avatar = _avatarManager->GetAvatar(address);
    _avatar->GetTexture(Guard([this](const SpritePtr& texture) { ShowTexture(texture); }));
}

void MapPlayer::OnDestroy() {
    if (_avatar) {
        _avatar->Dispose();
    }
    _sprite.reset();
}

void MapPlayer::ShowTexture(const SpritePtr& texture) {
    if (!texture || texture->size.x <= 0 || _defaultAvatarWidth <= 0) {
        return;
    }
    // Sprites here are sized in map units rather than by pixels per unit: the copy shares the texture's pixels and is
    // drawn as wide as the layout's picture, whatever the texture's resolution, centred on the icon.
    auto sprite = std::make_shared<Sprite>(*texture);
    sprite->size = texture->size * (static_cast<float>(_defaultAvatarWidth) / texture->size.x);
    sprite->pivot = {0.5f, 0.5f};
    sprite->border = {};
    _sprite = std::move(sprite);
    _avatarIcon->SetSprite(_sprite);
}

void MapPlayer::UpdateLevel(float time) {
    _level = _gameProgressManager->CurrentLevel().LevelId();
    // A current level beyond the map's last button, once every chapter has closed, leaves the avatar where it is.
    if (_levelsManager->LevelExist(_level)) {
        HopTo(_levelsManager->GetLevelPointPoisition(_level), time);
    }
}

void MapPlayer::GoToWheel(float time, int wheelId) {
    _level = wheelId;
    HopTo(_wheelOnMapManager->GetWheelPosition(wheelId), time);
}

void MapPlayer::GoToEndPoint(float time, int chapterId) {
    const Ref<ChapterEndPoint> point = ChapterEndPoint::TryGetPoint(chapterId);
    HopTo(point->GetTransform().LocalPosition(), time);
}

void MapPlayer::HopTo(Vec2 target, float time) {
    if (time < INSTANT) {
        _moveInterp.Skip();
        GetTransform().SetLocalPosition(target);
        return;
    }
    const Vec2 from = GetTransform().LocalPosition();
    if (Length(target - from) < STANDING) {
        return;
    }
    // The split between rise and fall follows the lengths of the two halves, so the speed has no jump at the top.
    const Vec2 top((from.x + target.x) / 2, std::max(from.y, target.y) + ADDITION_Y_FOR_FLY_BETWEEN_LEVELS);
    const float rise = Length(top - from);
    const float fall = Length(target - top);
    const float c1 = rise / (rise + fall);
    const float c2 = fall / (rise + fall);
    _moveInterp.Interpolate(
        0.0f, 1.0f, time,
        [this, from, top, target, c1, c2](float t) {
            Vec2 at;
            if (t < c1) {
                const float u = t / c1;
                at = {Interpolations::LinearInterpolate(from.x, top.x, u),
                      Interpolations::SinDecelerateInterpolate(from.y, top.y, u)};
            } else {
                const float u = (t - c1) / c2;
                at = {Interpolations::LinearInterpolate(top.x, target.x, u),
                      Interpolations::SinAcelerateInterpolate(top.y, target.y, u)};
            }
            GetTransform().SetLocalPosition(at);
        },
        [this] { _onUpdatePosition.Raise(); }, INTERPOLATE_TYPE_4SIN);
}

}  // namespace ottra::map
