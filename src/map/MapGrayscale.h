#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/DI.h"
#include "engine/draw/Material.h"
#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class Drawable;
}

namespace ottra::map {

// The map draws every chapter after the current one grey and under clouds. This engine has no shaders: a `Material`
// is the look that drawables share, and the renderer blends each drawable towards grey by its material's
// `effectAmount` and multiplies its colours by the material's `color`. So a chapter's "grayscale material" is one
// shared `Material` whose `effectAmount` runs from 0 (full colour) to 1 (all grey), and a cloud's material is one whose
// `color` is white with the cloud's opacity as alpha.

/// Times are in seconds; without one the change is made at once.
using FadeTime = std::optional<float>;

/// A part of the map over one chapter that can be turned grey.
class IMapLockablePart {
public:
    virtual ~IMapLockablePart() = default;
    virtual int ChapterId() const = 0;
    virtual void FadeTo(bool isColored, FadeTime time = {}) = 0;
};

/// The clouds over one chapter.
class IMapGameCloudsController {
public:
    virtual ~IMapGameCloudsController() = default;
    virtual int ChapterId() const = 0;
    virtual void FadeTo(bool isShow, FadeTime time = {}) = 0;
};

class IMapCloudsManager {
public:
    virtual ~IMapCloudsManager() = default;
    virtual void FadeTo(int chapterId, bool isShow, FadeTime time = {}) = 0;
    /// The highest chapter that ever had clouds registered; 0 when none had.
    virtual int GetMaxChapter() const = 0;
};

/// For the cloud parts themselves, as they come and go with the map scene.
class IMapCloudsManagerInternal {
public:
    virtual ~IMapCloudsManagerInternal() = default;
    virtual void PushPart(IMapGameCloudsController& part) = 0;
    virtual void PopPart(IMapGameCloudsController& part) = 0;
};

class IMapGrayscaleManager {
public:
    virtual ~IMapGrayscaleManager() = default;
    virtual void FadeTo(int chapterId, bool isColored, FadeTime time = {}) = 0;
    /// The highest chapter that ever had a grey part registered; 0 when none had.
    virtual int GetMaxChapter() const = 0;
};

class IMapGrayscaleManagerInternal {
public:
    virtual ~IMapGrayscaleManagerInternal() = default;
    virtual void PushPart(IMapLockablePart& part) = 0;
    virtual void PopPart(IMapLockablePart& part) = 0;
};

/// The map scene's shared grey material of each chapter, for the pictures that carry `MapGrayscaleSprites`.
class IMapGrayscaleMaterialManager {
public:
    virtual ~IMapGrayscaleMaterialManager() = default;
    virtual MaterialPtr GetOrCreateChapterMaterial(int chapterId) = 0;
    virtual void FadeTo(int chapterId, bool isColored, FadeTime time = {}) = 0;
};

/// Chapter id to the parts registered for it. A chapter's entry stays once made, so the highest chapter is still known
/// between visits to the map, when every part has left.
template <class Part>
class MapPartsRegistry {
public:
    void Push(Part& part) { _parts[part.ChapterId()].insert(&part); }
    void Pop(Part& part) {
        if (const auto found = _parts.find(part.ChapterId()); found != _parts.end()) {
            found->second.erase(&part);
        }
    }
    int MaxChapter() const { return _parts.empty() ? 0 : _parts.rbegin()->first; }
    /// A copy, as a part may leave while it is told.
    std::vector<Part*> Of(int chapterId) const {
        const auto found = _parts.find(chapterId);
        return found == _parts.end() ? std::vector<Part*>{}
                                     : std::vector<Part*>(found->second.begin(), found->second.end());
    }

private:
    std::map<int, std::set<Part*>> _parts;
};

/// Lives for the whole process; bound at start-up under both of its interfaces.
class MapCloudsManager final : public IMapCloudsManager, public IMapCloudsManagerInternal {
public:
    void FadeTo(int chapterId, bool isShow, FadeTime time = {}) override;
    int GetMaxChapter() const override { return _parts.MaxChapter(); }
    void PushPart(IMapGameCloudsController& part) override { _parts.Push(part); }
    void PopPart(IMapGameCloudsController& part) override { _parts.Pop(part); }

private:
    MapPartsRegistry<IMapGameCloudsController> _parts;
};

/// Lives for the whole process; bound at start-up under both of its interfaces. Each fade also reaches the map scene's
/// `IMapGrayscaleMaterialManager`, found at that moment, so it is meant for use on the map.
class MapGrayscaleManager final : public IMapGrayscaleManager, public IMapGrayscaleManagerInternal {
public:
    void FadeTo(int chapterId, bool isColored, FadeTime time = {}) override;
    int GetMaxChapter() const override { return _parts.MaxChapter(); }
    void PushPart(IMapLockablePart& part) override { _parts.Push(part); }
    void PopPart(IMapLockablePart& part) override { _parts.Pop(part); }

private:
    MapPartsRegistry<IMapLockablePart> _parts;
};

/// The clouds over one chapter: the drawables of its object and its active children, which share one copy of the
/// first one's material. They are switched off while the clouds are fully lifted.
class MapGameCloudsController final : public Component, public IMapGameCloudsController {
public:
    static void Describe(Schema<MapGameCloudsController>& schema);

    int ChapterId() const override { return _chapterId; }
    /// For code that adds it, before its object wakes.
    void SetChapterId(int chapterId) { _chapterId = chapterId; }
    void FadeTo(bool isShow, FadeTime time = {}) override;
    float Alpha() const { return _alpha; }

private:
    void OnWake() override;
    void OnDestroy() override;
    void SetAlpha(float alpha);

    int _chapterId = 0;
    std::vector<Ref<Drawable>> _meshes;
    std::unique_ptr<CoroutineInterpolator> _interp;
    float _alpha = 0;
    MaterialPtr _material;
};

/// Map pictures of one chapter that carry materials of their own: it drives their grey.
class MapGameMeshController final : public Component, public IMapLockablePart {
public:
    static void Describe(Schema<MapGameMeshController>& schema);

    int ChapterId() const override { return _chapterId; }
    /// For code that adds it, before its object wakes.
    void SetPart(int chapterId, std::vector<MaterialPtr> materials) {
        _chapterId = chapterId;
        _internalMaterials = std::move(materials);
    }
    void FadeTo(bool isColored, FadeTime time = {}) override;
    float GrayscaleEffect() const { return _grayscaleEffect; }

private:
    void OnWake() override;
    void OnDestroy() override;
    void SetEffect(float effect);

    int _chapterId = 0;
    std::vector<MaterialPtr> _internalMaterials;
    float _grayscaleEffect = 0;
    std::unique_ptr<CoroutineInterpolator> _interp;
};

/// One copy of the template per chapter, made on first request, for the map's buttons and end points. Chapters fade
/// side by side, each on its own interpolator.
class MapGrayscaleMaterialManager final : public Component, public IMapGrayscaleMaterialManager {
public:
    static void Describe(Schema<MapGrayscaleMaterialManager>& schema);

    MaterialPtr GetOrCreateChapterMaterial(int chapterId) override;
    void FadeTo(int chapterId, bool isColored, FadeTime time = {}) override;

private:
    void OnDestroy() override;
    void SetEffect(int chapterId, float effect);

    MaterialPtr _template;
    std::map<int, MaterialPtr> _materials;
    std::map<int, std::unique_ptr<CoroutineInterpolator>> _interps;
    std::map<int, float> _grayscaleEffects;
};

/// Puts every picture under its object on its chapter's shared grey material when it starts. Code that adds it sets
/// the chapter right away.
class MapGrayscaleSprites final : public Component {
public:
    static void Describe(Schema<MapGrayscaleSprites>& schema);

    void SetChapterId(int chapterId) { _chapterId = chapterId; }

private:
    void OnStart() override;

    int _chapterId = 0;
    DIVar<IMapGrayscaleMaterialManager> _mapGrayscaleMaterialManager;
};

}  // namespace ottra::map
