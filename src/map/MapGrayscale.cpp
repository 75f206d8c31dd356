/*
 * Fades chapters of the map between grey and full colour, and lifts or lowers their clouds. Calls
 * come in by chapter id: the two process-wide managers pass them to the parts registered for that
 * chapter, and the grey one also to the scene's material manager. Parts register as they wake and
 * leave as they are destroyed. A timed fade runs from the value last set to the target and writes
 * each step into materials that drawables share, so the drawables need no change of their own.
 */
#include "map/MapGrayscale.h"

#include "engine/draw/Drawable.h"
#include "engine/schema/Schema.h"

namespace ottra::map {
namespace {

constexpr float INSTANT = 0.0001f;  ///< Seconds; below it a cloud counts as gone.

// Materials store the amount of grey, not of colour, so the flag is turned round: true gives 0,
// false gives 1.
float GreyOf(bool isColored) {
    return isColored ? 0.0f : 1.0f;
}

}  // namespace

void MapCloudsManager::FadeTo(int chapterId, bool isShow, FadeTime time) {
    // A chapter without registered clouds gives an empty list, and the call does nothing.
    for (IMapGameCloudsController* part : _parts.Of(chapterId)) {
        part->FadeTo(isShow, time);
    }
}

void MapGrayscaleManager::FadeTo(int chapterId, bool isColored, FadeTime time) {
    for (IMapLockablePart* part : _parts.Of(chapterId)) {
        part->FadeTo(isColored, time);
    }
    // With no material manager bound, the registered parts are still told.
    if (const Ref<IMapGrayscaleMaterialManager> materials = DI::Get<IMapGrayscaleMaterialManager>()) {
        materials->FadeTo(chapterId, isColored, time);
    }
}

void MapGameCloudsController::Describe(Schema<MapGameCloudsController>& schema) {
    schema.Field("chapterId", &MapGameCloudsController::_chapterId);
}

void MapGameCloudsController::OnWake() {
    _interp = std::make_unique<CoroutineInterpolator>(this);
    _meshes = Object().GetComponentsInChildren<Drawable>();
    if (!_meshes.empty()) {
        const MaterialPtr& first = _meshes.front()->SharedMaterial();
        // A copy, so that fading these clouds leaves other users of the original material alone.
        // Without drawables `_material` stays null and `SetAlpha` returns early.
        _material = std::make_shared<Material>(first ? *first : Material{});
        for (const Ref<Drawable>& mesh : _meshes) {
            mesh->SetSharedMaterial(_material);
        }
    }
    // Registering comes last, because a fade sent through the registry needs the interpolator and
    // the material.
    if (const Ref<IMapCloudsManagerInternal> registry = DI::Get<IMapCloudsManagerInternal>()) {
        registry->PushPart(*this);
    }
}

// The registry files a part under its chapter id and looks there again to remove it, so the id
// must not change between wake and destruction, or the pointer would stay behind.
void MapGameCloudsController::OnDestroy() {
    if (const Ref<IMapCloudsManagerInternal> registry = DI::Get<IMapCloudsManagerInternal>()) {
        registry->PopPart(*this);
    }
}

void MapGameCloudsController::FadeTo(bool isShow, FadeTime time) {
    const float target = isShow ? 1.0f : 0.0f;
    // Tests for a missing time, not for zero: a time of 0 still goes to the interpolator. The
    // running fade is dealt with before the target is set, so that the target is written last.
    if (!time) {
        _interp->Skip();
        SetAlpha(target);
        return;
    }
    // Starts from the present opacity, so a fade turned round at 0.4 goes on from 0.4 without a
    // jump.
    _interp->Interpolate(_alpha, target, *time, [this](float alpha) { SetAlpha(alpha); });
}

void MapGameCloudsController::SetAlpha(float alpha) {
    if (!_material) {
        return;
    }
    _alpha = alpha;
    _material->color = Color{1, 1, 1, alpha};
    // The opacity itself is compared: 0 switches the objects off, 0.01 already switches them on.
    const bool isShown = alpha >= INSTANT;
    for (const Ref<Drawable>& mesh : _meshes) {
        if (mesh && mesh->Object().IsActiveSelf() != isShown) {
            mesh->Object().SetActive(isShown);
        }
    }
}

void MapGameMeshController::Describe(Schema<MapGameMeshController>& schema) {
    schema.Field("chapterId", &MapGameMeshController::_chapterId);
}

void MapGameMeshController::OnWake() {
    _interp = std::make_unique<CoroutineInterpolator>(this);
    if (const Ref<IMapGrayscaleManagerInternal> registry = DI::Get<IMapGrayscaleManagerInternal>()) {
        registry->PushPart(*this);
    }
}

void MapGameMeshController::OnDestroy() {
    if (const Ref<IMapGrayscaleManagerInternal> registry = DI::Get<IMapGrayscaleManagerInternal>()) {
        registry->PopPart(*this);
    }
}

void MapGameMeshController::FadeTo(bool isColored, FadeTime time) {
    const float target = GreyOf(isColored);
    if (!time) {
        _interp->Skip();
        SetEffect(target);
        return;
    }
    _interp->Interpolate(_grayscaleEffect, target, *time, [this](float effect) { SetEffect(effect); });
}

void MapGameMeshController::SetEffect(float effect) {
    // Kept even when there are no materials, as the next timed fade starts from it.
    _grayscaleEffect = effect;
    for (const MaterialPtr& material : _internalMaterials) {
        if (material) {
            material->effectAmount = effect;
        }
    }
}

void MapGrayscaleMaterialManager::Describe(Schema<MapGrayscaleMaterialManager>& schema) {
    schema.Field("template", &MapGrayscaleMaterialManager::_template);
}

MaterialPtr MapGrayscaleMaterialManager::GetOrCreateChapterMaterial(int chapterId) {
    // A reference into the map, so the material made below is stored for the next request.
    MaterialPtr& material = _materials[chapterId];
    if (!material) {
        material = std::make_shared<Material>(_template ? *_template : Material{});
    }
    return material;
}

void MapGrayscaleMaterialManager::FadeTo(int chapterId, bool isColored, FadeTime time) {
    const float target = GreyOf(isColored);
    std::unique_ptr<CoroutineInterpolator>& interp = _interps[chapterId];
    if (!time) {
        if (interp) {
            interp->Skip();
        }
        SetEffect(chapterId, target);
        return;
    }
    if (!interp) {
        interp = std::make_unique<CoroutineInterpolator>(this);
    }
    const auto last = _grayscaleEffects.find(chapterId);
    // A chapter that was never set counts as fully coloured: its first timed fade to grey runs
    // from 0 to 1.
    const float from = last != _grayscaleEffects.end() ? last->second : 0.0f;
    interp->Interpolate(from, target, *time, [this, chapterId](float effect) { SetEffect(chapterId, effect); });
}

void MapGrayscaleMaterialManager::SetEffect(int chapterId, float effect) {
    _grayscaleEffects[chapterId] = effect;
    GetOrCreateChapterMaterial(chapterId)->effectAmount = effect;
}

void MapGrayscaleMaterialManager::OnDestroy() {
    // Interpolators go first, as a late `SetEffect` would put a new material into the emptied map.
    _interps.clear();
    // The pictures that still hold a chapter's material keep it alive; it is only no longer this manager's.
    _materials.clear();
}

void MapGrayscaleSprites::Describe(Schema<MapGrayscaleSprites>& schema) {
    schema.Field("chapterId", &MapGrayscaleSprites::_chapterId);
}

// The manager must be bound by now, as it is used without a check. A fade made before this start
// is not lost, since the chapter's material already carries its grey.
void MapGrayscaleSprites::OnStart() {
    const MaterialPtr material = _mapGrayscaleMaterialManager->GetOrCreateChapterMaterial(_chapterId);
    // Inactive looks too (a button's opened face, its stars), so that a look shown later is as grey as the rest.
    for (const Ref<Drawable>& drawable : Object().GetComponentsInChildren<Drawable>(eInactive::INCLUDE)) {
        drawable->SetSharedMaterial(material);
    }
}

}  // namespace ottra::map
