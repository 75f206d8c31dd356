#pragma once

#include <vector>

#include "game/view/cards/CardWithoutAnim.h"
#include "game/view/cards/ICardKinds.h"

namespace ottra::game::view {

class Cloud;
class ICloud;

/// The part of the table that a lock keeps covered, under drifting clouds.
class CardLockedArea final : public CardWithoutAnim, public ICardLockedArea {
public:
    static constexpr float CLOUD_GRID_STEPS = 200;     ///< Units between clouds.
    static constexpr float CLOUD_JITTER = 50;          ///< Units either way off the grid.
    static constexpr float CLOUD_APPEAR_TIME = 0.25f;  ///< Seconds.
    static constexpr float CLOUD_FADE_TIME = 0.5f;     ///< Seconds.

    static void Describe(Schema<CardLockedArea>& schema);

    model::eCard Type() const override { return model::eCard::LOCKED_AREA; }
    void CreateClouds(float width, float height) override;
    void PlayDestroy(float time) override;
    void PlayCreationField() override;
    void PlayLevelLose(float time) override;
    Color Col() const override { return Color::BLACK; }
    void SetCol(Color /*color*/) override {}

private:
    void SetSortingOrder(int sortingOrder) override;

    Ref<Cloud> _cloudPrefab;
    std::vector<Ref<ICloud>> _clouds;
};

}  // namespace ottra::game::view
