/*
 * Drives an alpha value back and forth by easing between random levels over random spans of time.
 * The base class owns the clock and the two ends of the current drift, while subclasses choose the
 * levels through GenAlpha and apply them through SetAlpha. One subclass fades whatever drawable it
 * finds on its object, the other cross-fades two images.
 */
#include "ui/widgets/LightMap.h"

#include "base/Assert.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/schema/Schema.h"
#include "platform/Platform.h"
#include "ui/motion/Interpolations.h"

namespace ottra {
namespace {

/// Keeps an interval of 0 in the data from hanging the frame.
constexpr float SHORTEST_INTERVAL = 0.01f;

}  // namespace

LightMap::LightMap(float minInterval, float maxInterval, float minAlpha, float maxAlpha)
    : _minAlpha(minAlpha), _maxAlpha(maxAlpha), _minInterval(minInterval), _maxInterval(maxInterval) {}

void LightMap::Describe(Schema<LightMap>& schema) {
    schema.Field("minInterval", &LightMap::_minInterval);
    schema.Field("maxInterval", &LightMap::_maxInterval);
    schema.Field("minAlpha", &LightMap::_minAlpha);
    schema.Field("maxAlpha", &LightMap::_maxAlpha);
}

// The levels are drawn here and not in the constructor because GenAlpha is pure virtual in the
// base class.
void LightMap::OnWake() {
    // Twice, for both ends of the first drift.
    CreateInterval();
    CreateInterval();
}

void LightMap::UpdatePhisic(float time) {
    _time += time;
    // Time left over carries into the next interval: 0.6 seconds against an interval of 0.5 starts
    // the next one at 0.1. A long frame may use up several intervals.
    while (_time >= _timeInterval) {
        _time -= _timeInterval;
        CreateInterval();
    }
    SetAlpha(Interpolations::Sin4Interpolate(_a1, _a2, _time / _timeInterval));
}

void LightMap::CreateInterval() {
    // The old end becomes the new start, so the light never jumps between drifts.
    _a1 = std::exchange(_a2, GenAlpha());
    _timeInterval = std::max(platform::Current().random.Range(_minInterval, _maxInterval), SHORTEST_INTERVAL);
}

float LightMapSimple::GenAlpha() {
    return platform::Current().random.Range(_minAlpha, _maxAlpha);
}

void LightMapSimple::SetAlpha(float alpha) {
    if (auto* sprite = Object().FindComponent<SpriteRenderer>()) {
        sprite->SetAlpha(alpha);
    } else if (auto* image = Object().FindComponent<Image>()) {
        image->SetAlpha(alpha);
    } else if (auto* group = Object().FindComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else {
        Assert::Check(false, "");
    }
}

void LightMapCrossFade::Describe(Schema<LightMapCrossFade>& schema) {
    schema.Inherit<LightMap>();
    schema.Field("rndOffset", &LightMapCrossFade::_rndOffset);
    schema.Required("image1", &LightMapCrossFade::_image1);
    schema.Required("image2", &LightMapCrossFade::_image2);
}

float LightMapCrossFade::GenAlpha() {
    // Even draws centre on the low level and odd ones on the high. With the defaults they fall in
    // 0.2 to 0.4, then in 0.6 to 0.8.
    const float level = _iteration++ % 2 == 0 ? _minAlpha : _maxAlpha;
    return Clamp01(platform::Current().random.Range(level - _rndOffset, level + _rndOffset));
}

void LightMapCrossFade::SetAlpha(float alpha) {
    _image1->SetAlpha(alpha);
    _image2->SetAlpha(1 - alpha);
}

}  // namespace ottra
