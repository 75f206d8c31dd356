#pragma once

#include "engine/scene/Component.h"

namespace ottra {

class Image;

/// Lets a light overlay drift from one random level to the next.
class LightMap : public Component {
public:
    static void Describe(Schema<LightMap>& schema);

protected:
    LightMap(float minInterval, float maxInterval, float minAlpha, float maxAlpha);

    virtual float GenAlpha() = 0;
    virtual void SetAlpha(float alpha) = 0;

    float _minAlpha;
    float _maxAlpha;

private:
    void OnWake() override;
    void OnFrame() override { UpdatePhisic(Time::Delta()); }
    void UpdatePhisic(float time);
    void CreateInterval();

    float _minInterval;  ///< Seconds; above 0.
    float _maxInterval;
    float _time = 0;
    float _timeInterval = 0;
    float _a1 = 0;
    float _a2 = 0;
};

/// Flickers the sprite, image or canvas group on its object.
class LightMapSimple final : public LightMap {
public:
    LightMapSimple() : LightMap(0.3f, 1, 0.5f, 1) {}

private:
    float GenAlpha() override;
    void SetAlpha(float alpha) override;
};

/// Swings slowly between two images, by turns near the low level and near the high one.
class LightMapCrossFade final : public LightMap {
public:
    LightMapCrossFade() : LightMap(2, 4, 0.3f, 0.7f) {}
    static void Describe(Schema<LightMapCrossFade>& schema);

private:
    float GenAlpha() override;
    void SetAlpha(float alpha) override;

    float _rndOffset = 0.1f;
    Ref<Image> _image1;
    Ref<Image> _image2;
    int _iteration = 0;
};

}  // namespace ottra
