/*
 * Enters each of the engine's component types in the given registry under a text name. The names
 * are literals, so they do not follow a class that is renamed. The Engine constructor calls this
 * on the registry it was handed, before that registry moves into the engine's parts, so these
 * entries come after whatever the caller added.
 */
#include "engine/Components.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Image.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/RectMask.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/input/HitArea.h"
#include "engine/layout/Canvas.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/layout/ContentFitter.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/schema/ComponentRegistry.h"
#include "engine/text/Label.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

namespace ottra {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>("AudioSource");
    registry.Add<Camera>("Camera");
    registry.Add<Image>("Image");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<RectMask>("RectMask");
    registry.Add<SortingGroup>("SortingGroup");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<ParticleEmitter>("ParticleEmitter");
    registry.Add<Label>("Label");

    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<ContentFitter>("ContentFitter");
    // The two directions are entered separately, and there is no entry for a plain layout group.
    registry.Add<HorizontalLayout>("HorizontalLayout");
    registry.Add<VerticalLayout>("VerticalLayout");

    registry.Add<Animator>("Animator");
    registry.Add<ClipPlayer>("ClipPlayer");

    registry.Add<HitArea>("HitArea");
    // Colliders are likewise entered by shape, with no entry for a general one.
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<CircleCollider>("CircleCollider");

    registry.Add<Dropdown>("Dropdown");
    // An item is a component in its own right, so it needs an entry beside the dropdown's.
    registry.Add<DropdownItem>("DropdownItem");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<TextInput>("TextInput");
    registry.Add<Toggle>("Toggle");
}

}  // namespace ottra
