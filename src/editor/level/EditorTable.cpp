/*
 * Mirrors the level document as a map from card to view. Init subscribes to the document and then
 * sends the cards already there through the same handler as later ones, so every view is made in
 * one way. Selection is a flag on the views, while a group is a dragger object shared by its
 * members' views; a tap on a card takes the dragger away from all views.
 */
#include "editor/level/EditorTable.h"

#include "editor/level/CardEditPanel.h"
#include "engine/schema/Schema.h"

namespace ottra::editor::level {

void EditorTable::Describe(Schema<EditorTable>& schema) {
    schema.Required("cardView", &EditorTable::_cardView);
}

void EditorTable::Init(std::shared_ptr<ILevelEditor> level) {
    _level = std::move(level);
    _level->OnAddCard().Subscribe(this, &EditorTable::OnAddCard);
    _level->OnRemoveCard().Subscribe(this, &EditorTable::OnRemoveCard);
    for (const CardPtr& card : _level->Cards()) {
        OnAddCard(card);
    }
}

void EditorTable::OnDestroy() {
    // The table can be destroyed before Init has given it a level.
    if (_level) {
        _level->OnAddCard().Unsubscribe(this);
        _level->OnRemoveCard().Unsubscribe(this);
    }
}

// One pass over all views both builds the new group and clears the old one: accepted cards get the
// new dragger, the rest get none, so no view keeps a dragger from before.
void EditorTable::CreateMultidragger(const std::function<bool(const ICardEditor&)>& onSelectProc) {
    std::vector<CardPtr> cards;
    const auto dragger = std::make_shared<CardGroupDragger>(_cardDragRounding.Value());
    // Raised before the new group is announced, so that listeners drop the old one first.
    _onRemoveMultidragger.Raise();
    for (const auto& [card, view] : _cards) {
        if (onSelectProc(*card)) {
            dragger->Ins(view->Card());
            view->SetGroupDragger(dragger);
            cards.push_back(view->Card());
        } else {
            view->SetGroupDragger(nullptr);
        }
    }
    // If no card is accepted, listeners hear only of the removal and the unused dragger is freed
    // on return.
    if (!cards.empty()) {
        _onCreateMultidragger.Raise(cards);
    }
}

void EditorTable::RemoveMultidragger() {
    for (const auto& [card, view] : _cards) {
        view->SetGroupDragger(nullptr);
    }
    _onRemoveMultidragger.Raise();
}

Ref<EditorCardView> EditorTable::ViewOf(const ICardEditor& card) const {
    const Ref<EditorCardView>* view = _cards.Find(&card);
    return view != nullptr ? *view : nullptr;
}

void EditorTable::OnAddCard(const CardPtr& card) {
    const Ref<EditorCardView> view = _cardView->Create(Object(), card);
    view->OnClick().Subscribe(this, &EditorTable::OnCardClick);
    // The key is a bare pointer that doesn't keep the card alive, yet CreateMultidragger
    // dereferences it, so the entry has to go when the card does.
    _cards.Set(card.get(), view);
}

void EditorTable::OnRemoveCard(const CardPtr& card) {
    if (const Ref<EditorCardView>* view = _cards.Find(card.get())) {
        (*view)->Destroy();
        // Last, because the found pointer refers to the entry inside the map.
        _cards.Remove(card.get());
    }
}

// A tap on the selected card deselects it and hides the card panel; a tap on another moves the
// selection there.
void EditorTable::OnCardClick(EditorCardView& view) {
    for (const auto& [card, other] : _cards) {
        other->SetGroupDragger(nullptr);
    }
    if (view.IsSelected()) {
        view.SetIsSelected(false);
        _cardEditPanel->Hide();
        return;
    }
    // Clears the earlier selection first, so that the tapped card ends up as the only selected
    // one.
    for (const auto& [card, other] : _cards) {
        if (other->IsSelected()) {
            other->SetIsSelected(false);
        }
    }
    view.SetIsSelected(true);
    _cardEditPanel->Select(view.Card());
}

}  // namespace ottra::editor::level
