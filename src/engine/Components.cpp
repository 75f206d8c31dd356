#include "engine/Components.h"

#include "engine/audio/AudioSource.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Image.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/RectMask.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/schema/ComponentRegistry.h"
#include "engine/text/Label.h"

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

    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<CircleCollider>("CircleCollider");
}

}  // namespace ottra
