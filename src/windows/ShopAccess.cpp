#include "windows/ShopAccess.h"

#include "core/DI.h"
#include "shop/IShopManager.h"

namespace ottra::windows {

void OpenCoinShop() {
    if (const Ref<managers::IShopManager> shop = DI::Get<managers::IShopManager>()) {
        shop->BuyMoney(nullptr);
    }
}

}  // namespace ottra::windows
