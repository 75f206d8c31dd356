#pragma once

#include <vector>

#include "base/EnumNames.h"
#include "base/Lifetime.h"
#include "base/OrderedMap.h"
#include "model/special/Vocabulary.h"

namespace ottra::editor::level {

/// The step that dragged cards snap to.
enum class eCardDragRounding { NONE, _1, _5, _10, _20, _END };
constexpr auto EnumNames(eCardDragRounding) {
    return NamesInOrder<eCardDragRounding>("NONE", "_1", "_5", "_10", "_20", "_END");
}

/// The editor's working settings: the snap grid, the snap step and the boosts for play-tests. They live for the
/// process and are never stored. The setters raise nothing; the snap service announces its own changes.
class EditorLevelSettings final : public Lifetime {
public:
    /// Those switched on, in the order in which each was first set.
    std::vector<model::eBoost> Boosts() const;

    bool IsShowGrig() const { return _isShowGrig; }
    void SetIsShowGrig(bool isShow) { _isShowGrig = isShow; }
    eCardDragRounding CardDragRounding() const { return _cardDragRounding; }
    void SetCardDragRounding(eCardDragRounding rounding) { _cardDragRounding = rounding; }
    /// False for a boost never set.
    bool GetBoost(model::eBoost boost) const;
    void SetBoost(model::eBoost boost, bool isEnable);

private:
    bool _isShowGrig = false;
    eCardDragRounding _cardDragRounding = eCardDragRounding::_10;
    OrderedMap<model::eBoost, bool> _boosts;
};

using IEditorLevelSettings = EditorLevelSettings;
using IEditorLevelSettingsWritable = EditorLevelSettings;

}  // namespace ottra::editor::level
