#pragma once

#include <map>
#include <memory>

#include "engine/draw/Material.h"
#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class CanvasGroup;
}

namespace ottra::map {

/// Turns the chapters that the player has not reached grey: every picture of a chapter shares one material.
class MapGrayscaleManager final : public Component {
public:
    static void Describe(Schema<MapGrayscaleManager>& schema);

    int GetMaxChapter() const { return _maxChapter; }
    /// Colours the chapter, or greys it, over `time` seconds; at once without a time.
    void FadeTo(int chapterId, bool isColoured, float time = 0);
    /// 0 is full colour, 1 all grey.
    float Grey(int chapterId) const;

private:
    struct Chapter {
        MaterialPtr material;
        std::unique_ptr<CoroutineInterpolator> fade;
    };

    void OnWake() override;

    int _maxChapter = 14;
    float _grey = 0.85f;  ///< How grey a chapter not reached is.
    std::map<int, Chapter> _chapters;
};

/// Holds the clouds that lie over each chapter not yet reached.
class MapCloudsManager final : public Component {
public:
    static void Describe(Schema<MapCloudsManager>& schema);

    /// For the map's builder: the clouds of one chapter.
    void Register(int chapterId, Ref<CanvasGroup> clouds) { _clouds[chapterId] = std::move(clouds); }
    int GetMaxChapter() const { return _clouds.empty() ? 0 : _clouds.rbegin()->first; }
    /// Shows or lifts the chapter's clouds over `time` seconds; at once without a time.
    void FadeTo(int chapterId, bool isShown, float time = 0);

private:
    std::map<int, Ref<CanvasGroup>> _clouds;
    CoroutineInterpolator _fade{this};
};

using IMapGrayscaleManager = MapGrayscaleManager;
using IMapCloudsManager = MapCloudsManager;

}  // namespace ottra::map
