/*
 * Moves award icons across the screen and destroys them at the end of their flights. An object in
 * the scene serves as a template: a copy is made and placed first, and a separate call then starts
 * its flight from wherever it stands. Stars and fly icons use interpolator callbacks, while coins
 * and pearls run a coroutine whose stages follow one another. A flight ends by destroying the
 * copy's whole object, so a caller must not count on it afterwards.
 */
#include "game/view/hud/AwardFlyers.h"

#include <string>

#include "engine/draw/Drawable.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"

namespace ottra::game {
namespace {

constexpr float STAR_FADE_MIN = 0.3f;  ///< Seconds.
constexpr float STAR_FADE_MAX = 0.5f;

/// The copy of `original`'s whole object, switched on, at a world position and a uniform scale.
template <class T>
Ref<T> CloneAt(const T& original, Transform& parent, Vec2 position, float scale) {
    Ref<T> copy = Clone(original, parent);
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetLocalScale(scale);
    // Switched on only once it is placed and scaled, so the copy does not show at the template's
    // own spot.
    copy->Object().SetActive(true);
    return copy;
}

/// The midpoint of the quadratic curve a, b, c.
Vec2 QuadraticMiddle(Vec2 a, Vec2 b, Vec2 c) {
    // This is the curve at t = 0.5: (0, 0), (0, 100) and (100, 100) give (25, 75).
    return a / 4.0f + b / 2.0f + c / 4.0f;
}

}  // namespace

void Star::Describe(Schema<Star>& /*schema*/) {}

void Star::OnWake() {
    _image = GetComponent<Drawable>();
}

Ref<IStar> Star::CloneMe(Transform& parent, Vec2 position, float scale) const {
    return Ref<IStar>(CloneAt(*this, parent, position, scale));
}

// The star starts transparent and fades in over a random time, so stars of one burst do not light
// up in step. The fade runs beside any flight, as neither waits for the other.
void Star::OnStart() {
    if (!_image) {
        return;
    }
    _image->SetColor(Color::WHITE.WithAlpha(0));
    const float time = platform::Current().random.Range(STAR_FADE_MIN, STAR_FADE_MAX);
    CoroutineInterpolator::InterpolateUnmanaged(
        this, 0, 1, time, [this](float alpha) { _image->SetColor(Color::WHITE.WithAlpha(alpha)); });
}

void Star::FlyTo(Vec2 target, float timeScale) {
    // A timeScale of 0.5 makes the flight 0.4 s.
    CoroutineInterpolator::InterpolateUnmanaged(
        this, GetTransform().Position(), target, FLY_TIME * timeScale,
        [this](Vec2 pos) { GetTransform().SetPosition(pos); }, [this] { Object().Destroy(); },
        INTERPOLATE_TYPE_SIN_ACEL);
}

void Star::FlyToBezier(Vec2 target, Vec2 center) {
    // Read once, because the curve needs a fixed start while each step moves the star.
    const Vec2 start = GetTransform().Position();
    CoroutineInterpolator::InterpolateUnmanaged(
        this, 0, 1, BEZIER_TIME,
        [=, this](float t) { GetTransform().SetPosition(SimpleBezier(start, center, target, t)); },
        [this] { Object().Destroy(); });
}

void Coin::Describe(Schema<Coin>& schema) {
    schema.Field("amount", &Coin::_amount);
}

void Coin::OnWake() {
    _alphaGroup = GetComponent<CanvasGroup>();
}

Ref<ICoin> Coin::CloneMe(Transform& parent, Vec2 position, float scale) const {
    return Ref<ICoin>(CloneAt(*this, parent, position, scale));
}

void Coin::SetCoinCount(int count) {
    if (_amount) {
        _amount->SetText("+" + std::to_string(count));
    }
}

void Coin::Fly() {
    StartRoutine(Flight());
}

// Rises first and fades after, 0.7 s in all. Without a canvas group the fade still takes its time,
// but the coin stays opaque until it is destroyed.
Routine Coin::Flight() {
    const Vec2 start = GetTransform().Position();
    co_await CoroutineInterpolator::InterpolateUnmanaged(this, start, start + Vec2{0, RISE}, RISE_TIME,
                                                         [this](Vec2 pos) { GetTransform().SetPosition(pos); });
    co_await CoroutineInterpolator::InterpolateUnmanaged(this, 1, 0, FADE_TIME, [this](float alpha) {
        if (_alphaGroup) {
            _alphaGroup->SetAlpha(alpha);
        }
    });
    Object().Destroy();
}

void Pearl::Describe(Schema<Pearl>& /*schema*/) {}

void Pearl::OnWake() {
    _image = GetComponent<Drawable>();
}

Ref<IPearl> Pearl::CloneMe(Transform& parent, Vec2 position, float scale) const {
    return Ref<IPearl>(CloneAt(*this, parent, position, scale));
}

void Pearl::FlyToBezier(Vec2 target) {
    StartRoutine(Flight(target));
}

Routine Pearl::Flight(Vec2 target) {
    const Vec2 start = GetTransform().Position();
    const Vec2 jitter = platform::Current().random.InsideUnitCircle() * SWERVE;
    // The two control points are middles of curves round opposite corners, which gives an S shape.
    // From (0, 0) to (400, 200) they are (100, 150) and (300, 50) before the jitter. The same
    // jitter moves both, so pearls differ in path but keep their start and target.
    const Vec2 upFirst = QuadraticMiddle(start, {start.x, target.y}, target) + jitter;
    const Vec2 acrossFirst = QuadraticMiddle(start, {target.x, start.y}, target) + jitter;
    if (_image) {
        _image->SetColor(Color::WHITE.WithAlpha(0));
    }
    co_await CoroutineInterpolator::InterpolateUnmanaged(this, 0, 1, FADE_TIME, [this](float alpha) {
        if (_image) {
            _image->SetColor(Color::WHITE.WithAlpha(alpha));
        }
    });
    co_await CoroutineInterpolator::InterpolateUnmanaged(this, 0, 1, FLY_TIME, [=, this](float t) {
        GetTransform().SetPosition(CubicBezier(start, upFirst, acrossFirst, target, t));
    });
    Object().Destroy();
}

void FlyIcon::Describe(Schema<FlyIcon>& /*schema*/) {}

void FlyIcon::Create(Transform& parent, Vec2 from, Vec2 to, float time, std::function<void()> clbk) const {
    const Ref<FlyIcon> copy = Clone(*this, parent);
    copy->Object().SetActive(true);
    copy->Init(from, to, time, std::move(clbk));
}

void FlyIcon::Init(Vec2 from, Vec2 to, float time, std::function<void()> clbk) {
    constexpr float WAIT_PART = 0.25f;
    GetTransform().SetPosition(from);
    // A time of 2 s gives a wait of 0.5 s at the start and a flight of 1.5 s.
    _interp.Timer(time * WAIT_PART, [=, this] {
        _interp.Interpolate(
            from, to, time * (1 - WAIT_PART), [this](Vec2 pos) { GetTransform().SetPosition(pos); },
            [this, clbk] {
                Object().Destroy();
                if (clbk) {
                    clbk();
                }
            },
            INTERPOLATE_TYPE_SIN_ACEL);
    });
}

}  // namespace ottra::game
