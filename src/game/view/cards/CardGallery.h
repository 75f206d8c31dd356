#pragma once

#include <vector>

#include "core/DIContext.h"
#include "model/engine/ModelBase.h"
#include "model/special/Vocabulary.h"

namespace ottra::game::view {

class BloodsuckerFactory;
class CardFactory;
class ICard;
class SkinManager;

/// Lays out one card of every kind, with its attachments, for looking at them outside a level: the card views'
/// services are bound here for as long as it lives. With `isDemo` the cards then play their looks in turn.
class CardGallery final : public DIContext {
public:
    static constexpr float CELL_WIDTH = 190;   ///< Units between the cards of a row.
    static constexpr float CELL_HEIGHT = 290;  ///< Units between rows.
    static constexpr float DEMO_STEP = 1.5f;   ///< Seconds between two looks.

    static void Describe(Schema<CardGallery>& schema);

    /// In the order laid out.
    const std::vector<Ref<ICard>>& Cards() const { return _cards; }

private:
    void OnBind() override;
    void OnStart() override;
    void Add(const model::ModelBase::CardViewPtr& snapshot, model::eCardPlace place = model::eCardPlace::FIELD);
    void Arrange();
    Routine Demo();

    Ref<SkinManager> _skinManager;
    Ref<CardFactory> _cardFactory;
    Ref<BloodsuckerFactory> _bloodsuckerFactory;
    float _scale = 0.774f;
    bool _isDemo = false;
    std::vector<Ref<ICard>> _cards;
    int _nextBloodsuckerId = 1000;
};

}  // namespace ottra::game::view
