#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/view/places/IPlacement.h"
#include "game/view/routing/ICardDragBehaviour.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::game {

class ICardController;

/// A card place: an ordered stack of view cards, bottom first, each drawn at its order index x 10 + the place's offset
/// + 1. Order indices keep gaps where cards left, so a card's draw order changes only when one is slid in below it.
class Placement : public Component, public IPlacement, public ICardDragBehaviour {
public:
    static void Describe(Schema<Placement>& schema);

    /// The position that the level gives a card, relative to its place.
    struct sCardSourcePos {
        Vec2 Pos{};                     ///< From the place's position, in the place's units.
        float Rot = 0;                  ///< Degrees.
        std::optional<float> ScaleMul;  ///< A factor on the place's card scale.
    };

    int CardsCount() const override { return static_cast<int>(_cards.size()); }
    void Inserting(Ref<view::ICard> card, std::optional<float> time = {}, std::optional<int> index = {},
                   Callback clbk = {}, eInterpolation interpolation = INTERPOLATE_TYPE_LINEAR) override;
    Ref<view::ICard> Removing(int id, std::optional<float> time = {}, Callback clbk = {},
                              eInterpolation interpolation = INTERPOLATE_TYPE_LINEAR) override;
    sCardPosComplex GetNewPosition(int id) const override;
    void SetForcedCardPos(int id, Vec2 pos, float rot, std::optional<float> scaleMul = {}) override;
    Ref<view::ICard> AnimBegin(int id, bool isDisableMoving) override;
    void AnimEnd(int id, bool isForcedInsert) override;
    std::optional<sCardPosComplex> GetCorrectPositionForCard(int id) const override;
    void WorkBegin() override {}
    void WorkEnd() override {}
    void UpdateLayer(int /*id*/, int /*layer*/) override {}
    std::vector<Ref<view::ICard>> GetCardsByType(model::eCard cardType) const override;

    void OnClick(Ref<view::ICard> card) override;
    Ref<IDragBody> OnBeginDrag(Ref<view::ICard> card) override;

    /// Drops the running layout where it is, without its callback.
    void SkipAnim() { _moveInterp.Skip(); }

    /// The draw order of a card at that order index.
    int GetSortOrderByIndex(int orderIndex) const {
        return orderIndex * SORT_ORDER_STEP + _sortOrderOffset + MIN_SORT_ORDER;
    }

protected:
    static constexpr int MIN_SORT_ORDER = 1;
    static constexpr int SORT_ORDER_STEP = 10;
    /// The card scale of most places.
    static constexpr float CARD_SCALE = 0.774f;

    /// The offset, in the place's units, of the card at `index` of `totalCards`; none leaves the card's position.
    virtual std::optional<Vec2> GetOffsetByIndex(int /*index*/, int /*totalCards*/) const { return std::nullopt; }
    virtual std::optional<float> GetRot() const { return std::nullopt; }
    virtual std::optional<float> GetCardScale() const { return CARD_SCALE; }
    /// Where a card inserted without an index goes; none appends it.
    virtual std::optional<int> GetForcedIndexForInsertingCard(view::ICard& /*card*/) const { return std::nullopt; }
    /// After a card joined the list.
    virtual void OnIsertCard(view::ICard& /*card*/) {}

    void OnStart() override;

    const std::vector<Ref<view::ICard>>& Cards() const { return _cards; }
    /// The pose of the card `id` standing at `index` of `count` cards.
    sCardPosComplex GetCardPosition(int id, int index, int count) const;
    std::optional<int> IndexOf(int id) const;
    std::optional<sCardSourcePos> ForcedCardPos(int id) const;

private:
    void InsertCard(Ref<view::ICard> card, bool isApplyTransforms, std::optional<int> forcedIndex);
    Ref<view::ICard> RemoveCard(int id);
    void PlayAnim(std::optional<float> time, Callback clbk, eInterpolation interpolation);
    /// Each card to its pose for the present count, moved `t` of the way from where it stood.
    void StepLayout(const std::vector<sCardPosComplex>& starts, float t);
    bool IsHeldStill(int id) const;

    int _sortOrderOffset = 0;
    DIVar<ICardController> _cardController;
    std::vector<Ref<view::ICard>> _cards;
    CoroutineInterpolator _moveInterp{this};
    std::unordered_map<int, sCardSourcePos> _forcedCardPos;  ///< Kept for the rest of the level.
    std::unordered_map<int, bool> _cardsForAnim;             ///< Lent out; true while the layout must leave it.
    std::unordered_map<int, int> _cardsOrderIndexMap;
};

}  // namespace ottra::game
