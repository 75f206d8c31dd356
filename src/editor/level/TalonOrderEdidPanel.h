#pragma once

#include <memory>
#include <vector>

#include "editor/level/Document.h"
#include "engine/scene/Component.h"
#include "level/TalonCard.h"

namespace ottra {
class Dropdown;
class Label;
}  // namespace ottra

namespace ottra::editor::level {

/// One position of the talon, with the suit and face fixed for it; both unknown leave the position free.
class TalonOrderElement final : public Component {
public:
    static void Describe(Schema<TalonOrderElement>& schema);

    /// Copies this row under `parent`.
    Ref<TalonOrderElement> Create(SceneObject& parent, std::shared_ptr<ILevelEditor> level) const;
    void Destroy();
    void UpdateState(int index);

    void OnValueChangedSuit(int entry);
    void OnValueChangedFace(int entry);

private:
    void Init(std::shared_ptr<ILevelEditor> level);
    void ApplyChanges();

    Ref<Dropdown> _suit;
    Ref<Dropdown> _face;
    Ref<Label> _indexText;
    int _index = 0;
    std::shared_ptr<ILevelEditor> _level;
    ottra::level::sTalonCard _talonCard;
};

/// The talon's fixed cards, one row per talon position. Hidden at first; it redraws only while shown. The panel is
/// as tall as its rows, up to the height that it is laid out with; past that, the rows scroll.
class TalonOrderEdidPanel final : public Component {
public:
    /// The most talon cards that the editor takes: each gets a row here and a card in a play-test, so a count far
    /// beyond any level's would take minutes and gigabytes. A longer talon in a level file shows this many rows.
    static constexpr int MAX_TALON_CARDS_COUNT = 999;

    static void Describe(Schema<TalonOrderEdidPanel>& schema);

    bool Enabled() const;
    void SetEnabled(bool isEnabled);
    void Init(std::shared_ptr<ILevelEditor> level);

    int RowsCount() const { return static_cast<int>(_elements.size()); }

private:
    void OnWake() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void OnUpdate();

    Ref<Transform> _container;
    Ref<TalonOrderElement> _element;  ///< The row template.
    std::shared_ptr<ILevelEditor> _level;
    std::vector<Ref<TalonOrderElement>> _elements;
    float _maxHeight = 0;
};

using ITalonOrderEdidPanel = TalonOrderEdidPanel;
using ITalonOrderElement = TalonOrderElement;

}  // namespace ottra::editor::level
