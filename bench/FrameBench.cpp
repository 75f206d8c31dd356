/*
 * Times whole engine frames over a made-up scene, once with its sprites moving and once with them
 * at rest, and reports allocations and batches beside the time. The replaced global operator new
 * feeds one counter; Frame reads it before and after the timed loop, so setup and warm-up stay out
 * of the figure. BuildScene draws on the current platform's random numbers, so the platform and
 * the engine must exist before it runs.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/schema/ComponentRegistry.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"

namespace {

std::atomic<std::int64_t> allocations = 0;

}  // namespace

// Replaced for the whole program, to count.
void* operator new(std::size_t size) {
    // Relaxed order is enough: only the total matters, and no other data is published through it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}
// Both forms of delete must use free, because the memory came from malloc.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace ottra {
namespace {

constexpr int SPRITES = 300;
constexpr int LABELS = 50;
constexpr int OBJECTS = 2000;
constexpr float FRAME_SECONDS = 1.0f / 60;

/// Circles the middle of the screen, turning as it goes.
class Orbit final : public Component {
    void OnFrame() override {
        Transform& transform = GetTransform();
        // Turns the position about the parent's origin, so the distance from it stays the same
        // however long the benchmark runs.
        transform.SetLocalPosition(Rotated(transform.LocalPosition(), 20 * Time::Delta()));
        transform.SetLocalRotation(transform.LocalRotation() + 90 * Time::Delta());
    }
};

void BuildScene(bool isMoving) {
    platform::Random& random = platform::Current().random;
    const auto scattered = [&random]() -> SceneObject& {
        SceneObject& object = SceneObject::Create("Thing");
        object.GetTransform().SetPosition(random.InsideUnitCircle() * 700.0f);
        return object;
    };
    SceneObject::Create("Camera").AddComponent<Camera>();

    const std::vector<std::string> names = Resources::SpriteNames("cards");
    // Kept so that the filler parts below can be hung under the sprites.
    std::vector<SceneObject*> parents;
    for (int i = 0; i < SPRITES; ++i) {
        SceneObject& object = *parents.emplace_back(&scattered());
        auto& renderer = object.AddComponent<SpriteRenderer>();
        // Sprite 52 takes the first name again. With fewer than 52 names, at() throws.
        renderer.SetSprite(Resources::GetSprite(names.at(i % 52)));
        renderer.SetSortingOrder(random.Range(0, 1000));
        if (isMoving) {
            object.AddComponent<Orbit>();
        }
    }
    for (int i = 0; i < LABELS; ++i) {
        scattered().AddComponent<Label>().SetText(fmt::format("{} coins to win", 1000 + 37 * i));
    }
    // Counts on from the camera, sprites and labels: 351 to 1999 makes 1649 parts, 2000 objects in
    // all. Each sprite gets five or six of them.
    for (int i = 1 + SPRITES + LABELS; i < OBJECTS; ++i) {
        SceneObject::Create("Part", parents[i % SPRITES]);
    }
}

/// Update and draw list, without the GL's work.
void Frame(benchmark::State& state, bool isMoving) {
    const platform::Platform platform;
    Engine engine{ComponentRegistry()};
    BuildScene(isMoving);
    // First-time work happens in these frames, outside the count and the timing.
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        engine.RunFrame(FRAME_SECONDS);
    }

    const std::int64_t allocatedBefore = allocations;
    for ([[maybe_unused]] auto iteration : state) {
        engine.RunFrame(FRAME_SECONDS);
    }
    const auto allocated = static_cast<double>(allocations - allocatedBefore);
    // Divided by the number of iterations: 500 allocations over 100 frames are reported as 5.
    state.counters["allocations"] = benchmark::Counter(allocated, benchmark::Counter::kAvgIterations);
    state.counters["batches"] = engine.GetRenderer().Batches();
}

BENCHMARK_CAPTURE(Frame, Moving, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, Still, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ottra
