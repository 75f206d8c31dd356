#pragma once

#include <memory>

#include "editor/level/Document.h"
#include "engine/scene/Component.h"

namespace ottra {
class Camera;
}

namespace ottra::editor::level {

/// Adds a card in the middle of the view, and clears the table.
class CardsPanel final : public Component {
public:
    static void Describe(Schema<CardsPanel>& schema);

    void Init(std::shared_ptr<ILevelEditor> level) { _level = std::move(level); }
    void OnAddCardBtn();
    void OnClearCardsBtn();

private:
    Ref<Camera> _mainCamera;
    std::shared_ptr<ILevelEditor> _level;
};

using ICardsPanel = CardsPanel;

}  // namespace ottra::editor::level
