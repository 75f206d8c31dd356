/*
 * Tracks one selected card, hands it to the property editors and passes the layer and remove
 * commands to the level. Init must come before those commands, which use the level whenever a card
 * is selected.
 */
#include "editor/level/CardEditPanel.h"

#include "engine/schema/Schema.h"

namespace ottra::editor::level {

void CardEditPanel::Describe(Schema<CardEditPanel>& schema) {
    schema.Required("props", &CardEditPanel::_props);
}

void CardEditPanel::OnWake() {
    Object().SetActive(false);
}

void CardEditPanel::Init(std::shared_ptr<ILevelEditor> level) {
    _level = std::move(level);
    _level->OnRemoveCard().Subscribe(this, &CardEditPanel::OnRemoveCard);
}

void CardEditPanel::OnDestroy() {
    // Init may never have run, in which case there is nothing to unsubscribe.
    if (_level) {
        _level->OnRemoveCard().Unsubscribe(this);
    }
}

void CardEditPanel::Select(CardPtr card) {
    Object().SetActive(true);
    _card = std::move(card);
    for (const Ref<Prop>& prop : _props) {
        prop->SetCard(_card);
    }
}

void CardEditPanel::Hide() {
    if (_card) {
        _card = nullptr;
        for (const Ref<Prop>& prop : _props) {
            prop->SetCard(nullptr);
        }
    }
    // Outside the test, so the panel also closes when no card was selected.
    Object().SetActive(false);
}

void CardEditPanel::RemoveSelected() {
    if (_card) {
        _level->RemoveCard(*_card);
    }
}

void CardEditPanel::LayerIncSelected() {
    if (_card) {
        _level->CardLayerInc(*_card);
    }
}

void CardEditPanel::LayerDecSelected() {
    if (_card) {
        _level->CardLayerDec(*_card);
    }
}

void CardEditPanel::OnRemoveCard(const CardPtr& card) {
    // Removing some other card leaves the selection alone.
    if (card == _card) {
        Hide();
    }
}

}  // namespace ottra::editor::level
