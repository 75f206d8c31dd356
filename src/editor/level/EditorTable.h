#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "core/DI.h"
#include "editor/level/CardDragRounding.h"
#include "editor/level/CardGroupDragger.h"
#include "editor/level/Document.h"
#include "editor/level/EditorCardView.h"
#include "engine/scene/Component.h"

namespace ottra::editor::level {

class CardEditPanel;

/// Shows the edited level, one card view per card, and follows the document's cards as they come and go. A tap
/// selects a card for the card panel; the group of cards that move together is made here.
class EditorTable final : public Component {
public:
    static void Describe(Schema<EditorTable>& schema);

    void Init(std::shared_ptr<ILevelEditor> level);
    /// A new group of the cards that `onSelectProc` accepts; the old group ends first.
    void CreateMultidragger(const std::function<bool(const ICardEditor&)>& onSelectProc);
    void RemoveMultidragger();

    /// With the group's cards, when a group with cards is made.
    const Event<const std::vector<CardPtr>&>& OnCreateMultidragger() const { return _onCreateMultidragger; }
    /// When a group ends, and at the start of every `CreateMultidragger`.
    const Event<>& OnRemoveMultidragger() const { return _onRemoveMultidragger; }

    /// The view of a card, or none.
    Ref<EditorCardView> ViewOf(const ICardEditor& card) const;

private:
    void OnDestroy() override;
    void OnAddCard(const CardPtr& card);
    void OnRemoveCard(const CardPtr& card);
    void OnCardClick(EditorCardView& view);

    Ref<EditorCardView> _cardView;
    DIVar<CardEditPanel> _cardEditPanel;
    DIVar<ICardDragRounding> _cardDragRounding;
    std::shared_ptr<ILevelEditor> _level;
    OrderedMap<const ICardEditor*, Ref<EditorCardView>> _cards;
    Event<const std::vector<CardPtr>&> _onCreateMultidragger;
    Event<> _onRemoveMultidragger;
};

using IEditorTable = EditorTable;

}  // namespace ottra::editor::level
