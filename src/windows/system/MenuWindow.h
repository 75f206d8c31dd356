/*
 * Declares a popup that reports the player's choice as one eResult through the callback given to
 * Create.
 */
#pragma once

#include <functional>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"

namespace ottra::windows {

/// The map's menu. The map decides what each answer opens.
class MenuWindow final : public Component {
public:
    enum class eResult { SETTINGS, SHOP, EXIT };
    // The names go by position, so they must keep the order of the enum's values.
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("SETTINGS", "SHOP", "EXIT"); }

    static void Describe(Schema<MenuWindow>& schema);
    static void Create(std::function<void(eResult)> clbk);

    void OnSettingsClick();
    void OnShopClick();
    void OnExitClick();

private:
    void Init(std::function<void(eResult)> clbk);

    std::function<void(eResult)> _clbk;
};

}  // namespace ottra::windows
