#include "map/MapGrayscale.h"

#include "engine/layout/CanvasGroup.h"
#include "engine/resources/Resources.h"
#include "engine/schema/Schema.h"
#include "map/MapChapters.h"

namespace ottra::map {
namespace {

constexpr float INSTANT = 0.0001f;  ///< Seconds.

}  // namespace

void MapGrayscaleManager::Describe(Schema<MapGrayscaleManager>& schema) {
    schema.Field("maxChapter", &MapGrayscaleManager::_maxChapter);
    schema.Field("grey", &MapGrayscaleManager::_grey);
}

void MapGrayscaleManager::OnWake() {
    for (int id = 1; id <= _maxChapter; ++id) {
        _chapters[id] = {Resources::SharedMaterial(MapChapters::MaterialName(id)),
                         std::make_unique<CoroutineInterpolator>(this)};
    }
}

float MapGrayscaleManager::Grey(int chapterId) const {
    const auto found = _chapters.find(chapterId);
    return found != _chapters.end() ? found->second.material->effectAmount : 0;
}

void MapGrayscaleManager::FadeTo(int chapterId, bool isColoured, float time) {
    const auto found = _chapters.find(chapterId);
    if (found == _chapters.end()) {
        return;
    }
    Material& material = *found->second.material;
    const float target = isColoured ? 0 : _grey;
    if (time <= INSTANT) {
        found->second.fade->Skip();
        material.effectAmount = target;
        return;
    }
    MaterialPtr shared = found->second.material;
    found->second.fade->Interpolate(material.effectAmount, target, time,
                                    [shared](float grey) { shared->effectAmount = grey; });
}

void MapCloudsManager::Describe(Schema<MapCloudsManager>& /*schema*/) {}

void MapCloudsManager::FadeTo(int chapterId, bool isShown, float time) {
    const auto found = _clouds.find(chapterId);
    if (found == _clouds.end()) {
        return;
    }
    const Ref<CanvasGroup> clouds = found->second;
    if (time <= INSTANT) {
        clouds->SetAlpha(isShown ? 1 : 0);
        clouds->Object().SetActive(isShown);
        return;
    }
    clouds->Object().SetActive(true);
    _fade.Interpolate(
        clouds->Alpha(), isShown ? 1.0f : 0.0f, time, [clouds](float a) { clouds->SetAlpha(a); },
        [clouds, isShown] { clouds->Object().SetActive(isShown); });
}

}  // namespace ottra::map
