/*
 * Shows an amount travelling as a burst of icons. Run fixes the number of icons and starts Play,
 * which launches one Send after another; each Send clones the template, lets it hover and sends it
 * flying. The routines and the flight callbacks share one Burst, where every arrival is counted.
 * Play waits for that count to be full before it reports completion.
 */
#include "ui/widgets/FlyingResource.h"

#include "base/Assert.h"
#include "base/Numbers.h"
#include "engine/draw/Image.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "platform/Platform.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
namespace {

constexpr float APPEAR_TIME = 0.15f;
constexpr float BURST_TIME = 1.0f;
constexpr float HOVER_TIME = 1.5f;
constexpr float FLIGHT_TIME = 0.6f;
constexpr float MAX_SWERVE = 120;

// Gives an offset within a flat ellipse, up to 140 across and 100 up or down, so the icons scatter
// more widely sideways.
Vec2 RandomSpread() {
    platform::Random& random = platform::Current().random;
    Vec2 offset = random.InsideUnitCircle();
    offset.x *= random.Range(100.0f, 140.0f);
    offset.y *= random.Range(30.0f, 100.0f);
    return offset;
}

}  // namespace

Ref<FlyingResourceObj> FlyingResourceObj::CloneMe(ParentArg parent, Vec2 pos) const {
    Ref<FlyingResourceObj> icon = Clone(*this, parent);
    icon->GetTransform().SetPosition(pos);
    // The place and scale are set before the copy is switched on, so it does not appear where the
    // template stands.
    icon->GetTransform().SetLocalScale(1);
    icon->Object().SetActive(true);
    return icon;
}

void FlyingResourceObj::Show() {
    // An icon without an Image simply skips the fade. The fade sets the colour to white, replacing
    // any tint the image had.
    if (const auto image = GetComponent<Image>()) {
        CoroutineInterpolator::InterpolateUnmanaged(
            this, 0, 1, APPEAR_TIME, [image](float alpha) { image->SetColor(Color::WHITE.WithAlpha(alpha)); });
    }
}

void FlyingResourceObj::Fly(Vec2 to, std::function<void()> onComplete, float time) {
    FlyAfter([to] { return to; }, std::move(onComplete), time);
}

void FlyingResourceObj::Fly(Ref<Transform> to, std::function<void()> onComplete, float time) {
    FlyAfter([to] { return to->Position(); }, std::move(onComplete), time);
}

void FlyingResourceObj::FlyAfter(std::function<Vec2()> target, std::function<void()> onComplete, float time) {
    const Vec2 start = GetTransform().Position();
    // Chosen once per flight; a new swerve at each step would make the icon jitter.
    const Vec2 swerve = platform::Current().random.InsideUnitCircle() * MAX_SWERVE;
    const auto move = [=, this](float progress) {
        // The target is asked again at every step, so the curve bends after a moving one. The
        // swerve shifts just the two inner control points, and the path still begins at the start
        // and finishes exactly on the target.
        const Vec2 end = target();
        const Vec2 upFirst = SimpleBezier(start, {start.x, end.y}, end, 0.5f) + swerve;
        const Vec2 acrossFirst = SimpleBezier(start, {end.x, start.y}, end, 0.5f) + swerve;
        GetTransform().SetPosition(CubicBezier(start, upFirst, acrossFirst, end, progress));
    };
    CoroutineInterpolator::InterpolateUnmanaged(this, 0, 1, time, move, [=, this] {
        // The callback runs while the icon still exists; destroying it comes last.
        if (onComplete) {
            onComplete();
        }
        Object().Destroy();
    });
}

struct FlyingResource::Burst {
    int start;
    int end;
    int icons;
    std::function<void(int)> onProgress;
    std::function<void()> onComplete;
    int arrived = 0;

    void Arrive() {
        const std::int64_t total = std::int64_t{end} - start;
        // Rounded up so that the last icon reaches the full total. For 50 on 20 icons each carries
        // 3: the 16th arrival reports 48 more than the start, and from the 17th on the minimum
        // holds it at 50. Rounding down would stop at 40.
        const std::int64_t perIcon = (total + icons - 1) / icons;
        // Counted even without onProgress, because Play waits for this number.
        ++arrived;
        if (onProgress) {
            onProgress(static_cast<int>(start + std::min(perIcon * arrived, total)));
        }
    }
};

void FlyingResource::Describe(Schema<FlyingResource>& schema) {
    schema.Required("parent", &FlyingResource::_parent);
    schema.Required("template", &FlyingResource::_flyObjTemplate);
    schema.Field("maxCount", &FlyingResource::_maxResourceObjectsCount);
}

RoutineHandle FlyingResource::Run(int startResources, int endResources, Vec2 from, Vec2 to,
                                  std::function<void(int)> onProgress, std::function<void()> onComplete) {
    Assert::Check(endResources >= startResources, "FlyingResource");
    const auto icons = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{endResources} - startResources, 0, _maxResourceObjectsCount));
    const auto burst =
        std::make_shared<Burst>(startResources, endResources, icons, std::move(onProgress), std::move(onComplete));
    return StartRoutine(Play(burst, from, to));
}

// The parameters are taken by value so that they live on in the routine across its waits.
Routine FlyingResource::Play(std::shared_ptr<Burst> burst, Vec2 from, Vec2 to) {
    for (int i = 0; i < burst->icons; ++i) {
        StartRoutine(Send(burst, from + RandomSpread(), to));
        // Spreads the launches over one second whatever their number: 20 icons leave 0.05 s apart.
        co_await Seconds{BURST_TIME / static_cast<float>(burst->icons)};
    }
    // Launches end well before the first landings can all be in, so this checks every frame. Each
    // icon has to reach Arrive for onComplete to come.
    while (burst->arrived < burst->icons) {
        co_await NextFrame{};
    }
    if (burst->onComplete) {
        burst->onComplete();
    }
}

Routine FlyingResource::Send(std::shared_ptr<Burst> burst, Vec2 from, Vec2 to) {
    const Ref<FlyingResourceObj> icon = _flyObjTemplate->CloneMe(_parent, from);
    icon->Show();
    // The hover time includes the 0.15 s fade, which runs alongside it.
    co_await Seconds{HOVER_TIME};
    // The callback holds its own share of the Burst, since this routine ends before the icon
    // lands.
    icon->Fly(to, [burst] { burst->Arrive(); }, FLIGHT_TIME);
}

}  // namespace ottra
