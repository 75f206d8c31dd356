#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "shop/store/DesktopStore.h"

namespace ottra {
class Label;
}

namespace ottra::iap::store {

/// The desktop store's dialog. Like a phone's store it covers the game, input locks and all, and answers exactly
/// once: buy, or cancel, which Escape and leaving the scene also mean.
class TestPurchaseWindow final : public Component {
public:
    static constexpr std::string_view LAYOUT = "services/TestPurchaseWindow";

    static void Describe(Schema<TestPurchaseWindow>& schema);

    /// False when it cannot be shown.
    static bool Show(const StoreProduct& product, std::string_view title, std::function<void(bool isBought)> answer);

    void OnBuyClick() { Answer(true); }
    void OnCancelClick() { Answer(false); }

private:
    void OnFrame() override;
    void OnDestroy() override;
    void Answer(bool isBought);

    Ref<Label> _title;
    Ref<Label> _price;
    std::function<void(bool)> _answer;
};

}  // namespace ottra::iap::store
