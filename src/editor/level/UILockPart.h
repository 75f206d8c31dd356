#pragma once

#include <vector>

#include "editor/level/Document.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Dropdown.h"
#include "game/view/cards/locks/LockSymbols.h"
#include "model/special/LockPart.h"

namespace ottra::editor::level {

/// One row of the lock editor: the part at its position in the lock, chosen from every colour, suit and face.
class UILockPart final : public Component {
public:
    static void Describe(Schema<UILockPart>& schema);

    /// Copies this row under `parent` for the part at `index`.
    Ref<UILockPart> Create(SceneObject& parent, CardPtr card, int index) const;
    float Height() const;
    /// Shows the lock's part at the row's position; the first entry when none is equal.
    void UpdatePart(CardPtr card);
    void Destroy();

    void OnValueChangedLock(int entry);
    void OnClickRemoveBtn();

    static bool CompareParts(const model::ILockPart& a, const model::ILockPart& b);
    DropdownOption GetOptionFromPart(const model::ILockPart& part) const;

private:
    void Init(CardPtr card, int index);
    /// The list's entries: the two colours, the four suits and the thirteen faces.
    static const std::vector<model::ILockPart>& Parts() { return model::LockPartFactory::AllLockParts(); }

    game::view::LockSymbols _symbols;
    Ref<Dropdown> _dropdown;
    CardPtr _card;
    int _index = 0;
};

using IUILockPart = UILockPart;

}  // namespace ottra::editor::level
