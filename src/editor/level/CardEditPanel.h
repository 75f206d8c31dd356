#pragma once

#include <memory>
#include <vector>

#include "editor/level/Document.h"
#include "editor/level/Prop.h"
#include "engine/scene/Component.h"

namespace ottra::editor::level {

/// The column of editors for the card selected on the table. Shown only while a card is selected. Its layout closes
/// over the editors that hide themselves in the frame of the change.
class CardEditPanel final : public Component {
public:
    static void Describe(Schema<CardEditPanel>& schema);

    void Init(std::shared_ptr<ILevelEditor> level);
    void Select(CardPtr card);
    void Hide();
    void RemoveSelected();
    /// One layer nearer the top.
    void LayerIncSelected();
    void LayerDecSelected();

    const CardPtr& SelectedCard() const { return _card; }

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnRemoveCard(const CardPtr& card);

    std::vector<Ref<Prop>> _props;
    std::shared_ptr<ILevelEditor> _level;
    CardPtr _card;
};

using ICardEditPanel = CardEditPanel;

}  // namespace ottra::editor::level
