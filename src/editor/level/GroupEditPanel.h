#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/level/Document.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace ottra {
class Label;
class TextInput;
}  // namespace ottra

namespace ottra::editor::level {

class EditorTable;

/// The group of cards selected on the table: how many and their centre, and the commands for all of them. Shown
/// exactly while the table has a group.
class GroupEditPanel final : public Component {
public:
    static constexpr float DUPLICATE_OFFSET_X = 50;  ///< Table units from a card to its copy.
    static constexpr float DUPLICATE_OFFSET_Y = 50;

    static void Describe(Schema<GroupEditPanel>& schema);

    void Init(std::shared_ptr<ILevelEditor> level, Ref<EditorTable> editorTable);

    void OnRemoveBtn();
    void OnDuplicateBtn();
    void OnMirrorXBtn();
    void OnMirrorYBtn();
    /// A move or turn that would carry any position or angle past the float range shows "Error" and changes nothing,
    /// since the level file cannot hold an infinite number.
    void OnTranslateXBtn();
    void OnTranslateYBtn();
    void OnRotateBtn();

    /// The mean of the cards' positions; the zero point without cards.
    Vec2 GetCPos() const;
    /// Into -180 to 180, where 180 and -180 both stay: 540 gives 180 and -540 gives -180.
    static float NormalizeAngle(float angle);

private:
    void OnDestroy() override;
    void OnCreateMultidragger(const std::vector<CardPtr>& cards);
    void OnRemoveMultidragger();
    void OnRemoveCard(const CardPtr& card);
    void OnUpdateCards();
    bool HasCards() const { return _cards && !_cards->empty(); }
    /// The typed number, or 0 after showing "Error" in the input.
    static float TypedOrZero(TextInput& input);

    Ref<TextInput> _translateXInput;
    Ref<TextInput> _translateYInput;
    Ref<TextInput> _rotateInput;
    Ref<Label> _selectedText;
    Ref<Label> _cPosText;
    std::shared_ptr<ILevelEditor> _level;
    Ref<EditorTable> _editorTable;
    std::optional<std::vector<CardPtr>> _cards;
};

using IGroupEditPanel = GroupEditPanel;

}  // namespace ottra::editor::level
