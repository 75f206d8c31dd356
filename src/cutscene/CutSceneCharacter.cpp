/*
 * Animates one portrait of a cut scene: sliding in and out, lighting, dimming and changing its
 * face. `Fit` works out the place and the waiting point, and `Show` and `Hide` slide between them.
 * Colour goes through `ApplyColor`, which writes the base picture and derives the shadow and the
 * faces from it, so a face's own fade combines with the portrait's. `OnWake` records the laid-out
 * position and registers the portrait with the manager on its parent, if there is one.
 */
#include "cutscene/CutSceneCharacter.h"

#include <algorithm>
#include <utility>

#include "cutscene/CutSceneCharacterManager.h"
#include "engine/draw/Image.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"

namespace ottra {

void CutSceneCharacter::Emotion::Describe(Schema<Emotion>& schema) {
    schema.Required("name", &Emotion::Name);
    schema.Field("sprite", &Emotion::Sprite);
}

void CutSceneCharacter::Describe(Schema<CutSceneCharacter>& schema) {
    schema.Required("name", &CutSceneCharacter::_name);
    schema.Field("showDelayTime", &CutSceneCharacter::_showDelayTime);
    schema.Field("tallPlace", &CutSceneCharacter::_tallPlace);
    schema.Required("selfImg", &CutSceneCharacter::_selfImg);
    schema.Field("shadowImg", &CutSceneCharacter::_shadowImg);
    schema.Required("emotionImgTemplate", &CutSceneCharacter::_emotionImgTemplate);
    schema.Field("emotions", &CutSceneCharacter::_emotions);
}

void CutSceneCharacter::OnWake() {
    _widePlace = GetTransform().LocalPosition();
    // The local position less the anchored one is the anchor itself: on x, 300 less 100 gives 200,
    // and a `_tallPlace` of 50 then means 250. This comes before `FollowScreen` because `Fit`
    // works from both values.
    _anchorPoint = _widePlace - GetTransform().AnchoredPosition();
    FollowScreen();
    if (_shadowImg) {
        // Must be read before `ApplyColor` below makes the shadow transparent, as later fades
        // multiply by this alpha.
        _shadowColor = _shadowImg->GetColor();
    }
    ApplyColor({0, 0, 0, 0});
    if (SceneObject* parent = Object().Parent()) {
        if (Ref<CutSceneCharacterManager> manager = parent->GetComponent<CutSceneCharacterManager>()) {
            manager->Register(_name, this);
        }
    }
}

void CutSceneCharacter::Fit(const IResolutionManager& screen) {
    const Vec2 place = !screen.IsHorizontal() && _tallPlace ? _anchorPoint + *_tallPlace : _widePlace;
    // An unchanged place ends the call here, so a resize within the same shape does not disturb a
    // slide.
    if (std::exchange(_place, place) == place) {
        return;
    }
    // Before the first fit both points are equal, so the portrait counts as in place. Later, one
    // that waits outside is moved to the new waiting point instead of onto the stage.
    const bool isOut = _endPosition != _startPosition && GetTransform().LocalPosition() == _startPosition;
    _endPosition = place;
    // An x of 400 waits at 1400 and -400 at -1400; 0 goes left, to -1000.
    _startPosition = _endPosition + Vec2(_endPosition.x > 0 ? START_DISPLACEMENT : -START_DISPLACEMENT, 0);
    // A slide under way ends where it was going; the next one goes to the new place.
    GetTransform().SetLocalPosition(isOut ? _startPosition : _endPosition);
}

void CutSceneCharacter::Show(bool isDark) {
    if (!isDark) {
        Object().SetAsLastSibling();  // Where the stage is crowded, the one who speaks stands in front.
    }
    GetTransform().SetLocalPosition(_startPosition);
    // One channel will do, since `DARK_COLOR` is a grey. Alpha 0 hides the portrait until the
    // delay has passed.
    const float shade = isDark ? DARK_COLOR.r : 1;
    ApplyColor({shade, shade, shade, 0});
    GetTransform().SetLocalScale(isDark ? DARK_SCALE : 1);
    _showDelay.Timer(_showDelayTime, [this] {
        _posInterp.Interpolate(_startPosition, _endPosition, SHOW_HIDE_TIME,
                               [this](Vec2 position) { GetTransform().SetLocalPosition(position); });
        _alphaInterp.Interpolate(0.0f, 1.0f, SHOW_HIDE_TIME,
                                 [this](float alpha) { ApplyColor(_selfImg->GetColor().WithAlpha(alpha)); });
    });
}

void CutSceneCharacter::Hide() {
    // A slide-in still waiting for its delay would otherwise bring the portrait back after it has left.
    _showDelay.Skip();
    // Starts from the present position, so a portrait caught halfway leaves from where it is.
    _posInterp.Interpolate(GetTransform().LocalPosition(), _startPosition, SHOW_HIDE_TIME,
                           [this](Vec2 position) { GetTransform().SetLocalPosition(position); });
    _alphaInterp.Interpolate(_selfImg->Alpha(), 0.0f, SHOW_HIDE_TIME,
                             [this](float alpha) { ApplyColor(_selfImg->GetColor().WithAlpha(alpha)); });
}

void CutSceneCharacter::SetEmotion(const std::string& emotionName) {
    // Compares with the last name asked for, even one without a sprite. The optional is empty at
    // first, so the first call goes through whatever the name.
    if (_lastEmotionName == emotionName) {
        return;
    }
    _lastEmotionName = emotionName;
    if (const std::shared_ptr<Face> old = std::exchange(_shown, nullptr)) {
        // The lambdas share ownership of the old face, so it outlives `_shown` while it fades. At
        // the end its image is destroyed and it leaves `_faces`.
        CoroutineInterpolator::InterpolateUnmanaged(
            this, old->alpha, 0.0f, SHOW_HIDE_TIME,
            [this, old](float alpha) {
                old->alpha = alpha;
                ApplyFace(*old);
            },
            [this, old] {
                if (old->image) {
                    old->image->Object().Destroy();
                }
                std::erase(_faces, old);
            });
    }
    const auto entry = std::ranges::find(_emotions, emotionName, &Emotion::Name);
    if (entry == _emotions.end() || !entry->Sprite) {
        return;
    }
    // Beside the template, so that a face is mirrored and placed as the template is.
    Ref<Image> image = Clone(*_emotionImgTemplate, _emotionImgTemplate->Object().Parent());
    image->SetSprite(entry->Sprite);
    image->Object().SetActive(true);
    const auto face = std::make_shared<Face>(Face{image, 0});
    _faces.push_back(face);
    _shown = face;
    // Gives the new image alpha 0 and the base picture's tint before its fade begins.
    ApplyFace(*face);
    CoroutineInterpolator::InterpolateUnmanaged(this, 0.0f, 1.0f, EMOTION_SHOW_TIME, [this, face](float alpha) {
        face->alpha = alpha;
        ApplyFace(*face);
    });
}

void CutSceneCharacter::ToLight() {
    Object().SetAsLastSibling();
    ScaleTo(1);
    TintTo(Color::WHITE);
}

void CutSceneCharacter::ToDark() {
    ScaleTo(DARK_SCALE);
    TintTo(DARK_COLOR);
}

void CutSceneCharacter::ScaleTo(float scale) {
    _scaleInterp.Interpolate(GetTransform().LocalScale(), Vec2(scale), SHOW_HIDE_TIME,
                             [this](Vec2 value) { GetTransform().SetLocalScale(value); });
}

void CutSceneCharacter::TintTo(Color color) {
    _darkInterp.Interpolate(_selfImg->GetColor(), color, SHOW_HIDE_TIME, [this](Color value) { ApplyColor(value); });
}

void CutSceneCharacter::ApplyColor(Color color) {
    // Comes first, because `ApplyFace` reads the colour back from the base picture.
    _selfImg->SetColor(color);
    if (_shadowImg) {
        // A shadow laid out at alpha 0.5 is at 0.25 when the portrait is half faded.
        _shadowImg->SetColor(_shadowColor.WithAlpha(_shadowColor.a * color.a));
    }
    for (const std::shared_ptr<Face>& face : _faces) {
        ApplyFace(*face);
    }
}

void CutSceneCharacter::ApplyFace(const Face& face) const {
    if (face.image) {
        const Color base = _selfImg->GetColor();
        face.image->SetColor({base.r, base.g, base.b, face.alpha * base.a});
    }
}

}  // namespace ottra
