#pragma once

#include <string>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "museum/IMuseumView.h"

namespace ottra::museum {

/// A developer's button that shows or hides one exhibit of the shown room. It hides itself on waking, so players never
/// see it.
class MuseumCheatBtn final : public Component {
public:
    static void Describe(Schema<MuseumCheatBtn>& schema);

    void OnClick();

private:
    void OnWake() override;

    std::string _itemId;
    bool _hide = false;
    bool _play = true;
    DIVar<IMuseumView> _museumView;
};

}  // namespace ottra::museum
