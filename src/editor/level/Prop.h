#pragma once

#include "editor/level/Document.h"
#include "engine/scene/Component.h"

namespace ottra::editor::level {

/// One editor of the card panel: a group of controls for some of the selected card's properties. It writes each
/// change straight into the card and redraws only when the card reports a change, hiding itself for kinds that it
/// does not edit.
class Prop : public Component {
public:
    static void Describe(Schema<Prop>& schema);

    /// None leaves the controls as they are.
    void SetCard(CardPtr card);

protected:
    /// Redraws the controls from `_card`.
    virtual void UpdateCard() = 0;
    virtual bool IsVisible() const { return true; }
    void OnDestroy() override;

    CardPtr _card;

private:
    void UpdateCardBase();
};

/// An editor shown only for one kind of card.
template <model::eCard KIND>
class PropOfKind : public Prop {
protected:
    bool IsVisible() const override { return _card && _card->Type() == KIND; }
};

}  // namespace ottra::editor::level
