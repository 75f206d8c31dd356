/*
 * Covers a rectangle with a jittered grid of clouds and passes appearance, removal and sorting on
 * to each of them. CreateClouds fills _clouds, and the other methods walk that list, so before it
 * they have no cloud to act on.
 */
#include "game/view/cards/locks/CardLockedArea.h"

#include "engine/schema/Schema.h"
#include "game/view/cards/locks/Cloud.h"
#include "platform/Platform.h"

namespace ottra::game::view {

void CardLockedArea::Describe(Schema<CardLockedArea>& schema) {
    schema.Inherit<CardWithoutAnim>();
    schema.Required("cloudPrefab", &CardLockedArea::_cloudPrefab);
}

// Both edges are included: a width of 400 gives columns at -200, 0 and 200. A zero size still
// gives one cloud, a negative one none.
void CardLockedArea::CreateClouds(float width, float height) {
    platform::Random& random = platform::Current().random;
    // Counted in steps, so that rounding cannot add or drop a row.
    for (int column = 0; static_cast<float>(column) * CLOUD_GRID_STEPS <= width; ++column) {
        for (int row = 0; static_cast<float>(row) * CLOUD_GRID_STEPS <= height; ++row) {
            const Vec2 onGrid(static_cast<float>(column) * CLOUD_GRID_STEPS - width / 2,
                              static_cast<float>(row) * CLOUD_GRID_STEPS - height / 2);
            // Drawn in separate statements because C++ does not fix the order in which arguments
            // are evaluated; x always takes the first number.
            const float jitterX = random.Range(-CLOUD_JITTER, CLOUD_JITTER);
            const float jitterY = random.Range(-CLOUD_JITTER, CLOUD_JITTER);
            Ref<ICloud> cloud = _cloudPrefab->Create(GetTransform(), onGrid + Vec2(jitterX, jitterY));
            cloud->SetSortingOrder(SortingOrder());
            cloud->PlayCreation(CLOUD_APPEAR_TIME);
            _clouds.push_back(cloud);
        }
    }
}

void CardLockedArea::PlayDestroy(float time) {
    for (const Ref<ICloud>& cloud : _clouds) {
        if (cloud) {
            cloud->Destroy(time);
        }
    }
}

void CardLockedArea::PlayCreationField() {
    for (const Ref<ICloud>& cloud : _clouds) {
        if (cloud) {
            cloud->PlayCreation(CLOUD_FADE_TIME);
        }
    }
}

void CardLockedArea::PlayLevelLose(float /*time*/) {
    // The caller's time is ignored; clouds leave in CLOUD_FADE_TIME.
    PlayDestroy(CLOUD_FADE_TIME);
}

void CardLockedArea::SetSortingOrder(int sortingOrder) {
    CardWithoutAnim::SetSortingOrder(sortingOrder);
    // Clouds made later read SortingOrder() themselves in CreateClouds.
    for (const Ref<ICloud>& cloud : _clouds) {
        if (cloud) {
            cloud->SetSortingOrder(sortingOrder);
        }
    }
}

}  // namespace ottra::game::view
