#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ottra::museum {

/// The welcome of the first visit to the museum.
class MuseumFirstWindow final : public Component {
public:
    static void Describe(Schema<MuseumFirstWindow>& schema);
    /// `clbk` runs once the popup is closed; it may be null.
    static void Create(std::function<void()> clbk);

    void OnCloseClick();

private:
    void Init(std::function<void()> clbk);

    std::function<void()> _clbk;
    bool _isClosing = false;
};

}  // namespace ottra::museum
