/*
 * Shows a purchase dialog and passes the player's choice to a callback. `Show` builds the window
 * from its layout and stores the callback; the buttons, the back key and destruction then all lead
 * to `Answer`, which uses the callback up.
 */
#include "shop/store/TestPurchaseWindow.h"

#include <utility>

#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/strings/StringManager.h"

namespace ottra::iap::store {

void TestPurchaseWindow::Describe(Schema<TestPurchaseWindow>& schema) {
    schema.Required("title", &TestPurchaseWindow::_title);
    schema.Required("price", &TestPurchaseWindow::_price);
    schema.Handler("OnBuyClick", &TestPurchaseWindow::OnBuyClick);
    schema.Handler("OnCancelClick", &TestPurchaseWindow::OnCancelClick);
}

bool TestPurchaseWindow::Show(const StoreProduct& product, std::string_view title,
                              std::function<void(bool isBought)> answer) {
    Ref<TestPurchaseWindow> window;
    try {
        window = Instantiate<TestPurchaseWindow>(LAYOUT);
    } catch (const std::exception& error) {
        // The callback has not been moved or run at this point, so on false the caller has to deal
        // with the purchase itself.
        Log::Warning("TestPurchaseWindow.Show: {}", error.what());
        return false;
    }
    // A product without a title shows its id instead.
    window->_title->SetText(title.empty() ? std::string_view(product.id) : title);
    window->_price->SetText(product.localizedPriceString);
    window->_answer = std::move(answer);
    return true;
}

void TestPurchaseWindow::OnFrame() {
    if (Input::WasBackPressed()) {
        Answer(false);
    }
}

void TestPurchaseWindow::OnDestroy() {
    Answer(false);
}

void TestPurchaseWindow::Answer(bool isBought) {
    // The callback is taken out before `Destroy`, because destruction leads to `OnDestroy` and so
    // to `Answer(false)`. That second call finds `_answer` empty and does nothing; otherwise a
    // bought product could also be reported as cancelled.
    if (auto answer = std::exchange(_answer, nullptr)) {
        Object().Destroy();
        answer(isBought);
    }
}

}  // namespace ottra::iap::store
