#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "core/DI.h"
#include "editor/level/CardDragRounding.h"
#include "editor/level/CardGroupDragger.h"
#include "editor/level/Document.h"
#include "editor/level/EditorBloodsuckerView.h"
#include "editor/level/EditorLockPart.h"
#include "engine/draw/Drawable.h"
#include "engine/resources/Sprite.h"
#include "game/view/cards/ISkinManager.h"
#include "game/view/routing/IInputEventSystem.h"

namespace ottra {
class BoxCollider;
class CanvasGroup;
class Label;
class SpriteRenderer;
}  // namespace ottra

namespace ottra::editor::level {

/// One card of the edited level on the editor's table. It follows the card's every change, takes taps and drags, and
/// pulses while it is selected. It draws a red cover over itself while it belongs to a group.
class EditorCardView final : public Drawable,
                             public game::IEventObjectBehaviourClick,
                             public game::IEventObjectBehaviourDrag {
public:
    class CardDragger;

    static constexpr int SORTING_LAYER_STEP = 20;  ///< Sorting orders per layer of cards.

    static void Describe(Schema<EditorCardView>& schema);

    /// Copies this layout under `parent` to show `card`.
    Ref<EditorCardView> Create(SceneObject& parent, CardPtr card) const;

    const CardPtr& Card() const { return _card; }
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool isSelected);
    void Destroy();
    /// None leaves the group.
    void SetGroupDragger(std::shared_ptr<ICardGroupDragger> cardGroupDragger);
    /// A tap, with this view.
    const Event<EditorCardView&>& OnClick() const { return _onClick; }

    int SortingOrder() const override;
    Transform& RegisteredTransform() const override;
    void OnMeClick() override;
    Ref<game::IDragBody> OnDragBegin() override;

private:
    void Init(CardPtr card);
    void OnDestroy() override;
    void OnFrame() override;
    void Draw(Painter& painter) override;

    void UpdateCard();
    void DrawKind();
    void UpdateLockParts();
    void RemoveLockParts();
    void UpdateBloodsuckers();
    Ref<EditorBloodsuckerView> CreateBloodsucker(model::eBloodsucker kind);
    void SetSortingOrderOfAll(int order);
    void ResetLook();

    Ref<Transform> _internal;
    Ref<CanvasGroup> _internalAlpha;
    Ref<SpriteRenderer> _sprite;
    SpritePtr _cardToTalonSprite;
    SpritePtr _wildSprite;
    SpritePtr _catSprite;
    SpritePtr _ladderSprite;
    SpritePtr _questItemSprite;
    SpritePtr _doveSprite;
    SpritePtr _letterSprite;
    Ref<SpriteRenderer> _lockArea;
    Ref<SpriteRenderer> _changeNominal;
    Ref<Label> _countText;
    std::vector<Ref<EditorBloodsuckerView>> _bloodsuckerResources;
    Ref<Transform> _bloodsuckerContainer;
    Ref<Transform> _bloodsuckerPosMarker;
    Ref<EditorLockPart> _lockPartResource;
    Ref<BoxCollider> _collider;
    DIVar<game::view::ISkinManager> _skinManager;
    DIVar<game::IInputEventSystem> _inputEventSystem;
    DIVar<ICardDragRounding> _cardDragRounding;

    CardPtr _card;
    float _rot = 0;  ///< Degrees.
    bool _isSelected = false;
    std::vector<Ref<EditorLockPart>> _lockParts;
    std::map<model::eBloodsucker, Ref<EditorBloodsuckerView>> _bloodsuckers;
    std::shared_ptr<ICardGroupDragger> _cardGroupDragger;
    std::shared_ptr<CardDragger> _cardDragger;  ///< The single card's drag body while a drag runs.
    Event<EditorCardView&> _onClick;
};

/// The drag body of one card: it keeps the unsnapped position and writes the snapped one into the card.
class EditorCardView::CardDragger final : public game::IDragBody {
public:
    CardDragger(CardPtr card, Ref<ICardDragRounding> rounding);

    Vec2 Pos() const override { return _pos; }
    void SetPos(Vec2 pos) override;
    void OnDrag() override {}
    void OnDragEnd() override {}

private:
    Vec2 _pos;
    CardPtr _card;
    Ref<ICardDragRounding> _rounding;
};

using IEditorCardView = EditorCardView;

}  // namespace ottra::editor::level
