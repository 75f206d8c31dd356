/*
 * Sells through the social page, but grants only on the backend's payment event. Buy opens the
 * page's payment, OnPay parks the caller's callback in _onBuyClbk and asks for a sync, and
 * OnEventPayment takes the callback out, lets the worker grant and completes the event. The
 * payment event and the sync's own callback both look for the parked entry, and the first to come
 * removes it, so the two never both answer one payment. SetUpPageStore pushes the workers before
 * Init, which begins to listen for payments.
 */
#include "shop/page/PurchaseManagerOK.h"

#include "base/Log.h"
#include "base/Text.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "shop/store/StoreSetUp.h"
#include "social/host/FBFlashManager.h"
#include "ui/strings/StringManager.h"

namespace ottra::iap::ok {

std::string PurchaseProduct::LocalizedPriceString() const {
    return _record.Price.ToString() + " OK";
}

PurchaseManagerOK::PurchaseManagerOK(std::shared_ptr<social::ISocial> social, Ref<backend::IEventSystem> eventSystem,
                                     Ref<backend::IGameRequests> gameRequests)
    : _social(std::move(social)), _eventSystem(std::move(eventSystem)), _gameRequests(std::move(gameRequests)) {}

void PurchaseManagerOK::Init(std::function<void()> clbk, std::vector<sPurchaseOK> purchases) {
    for (sPurchaseOK& record : purchases) {
        // Copied out first, because the record that holds the key is moved from on the next line.
        const ottra::iap::Purchase key = record.Purchase;
        _products.insert_or_assign(key, std::move(record));
    }
    _eventSystem->SetEventWorker<backend::events::Payment>(
        Guard([this](const backend::IGameEvent<backend::events::Payment>& ev) { OnEventPayment(ev); }));
    TestSubscribes(Guard([this, clbk = std::move(clbk)] {
        // Set before the event and the callback, so that both already see IsInit as true.
        _isInit = true;
        _onInit.Raise();
        if (clbk) {
            clbk();
        }
    }));
}

void PurchaseManagerOK::Buy(const ottra::iap::Purchase& purchase, Callback clbk) {
    const auto record = _products.find(purchase);
    if (record == _products.end()) {
        if (clbk) {
            clbk();
        }
        return;
    }
    _onBuyStart.Raise();
    // The cast cuts off the fraction: a price of 10.5 is asked for as 10.
    const int price = static_cast<int>(record->second.Price.ToDouble());  // Whole units only.
    auto onPay = Guard([this, purchase, clbk](social::ePay payState, int /*tag*/) { OnPay(purchase, clbk, payState); });
    // The subscription call takes no name or description, which is why SetUpPageStore lets a
    // subscription lack its text.
    if (purchase.ProductType() == eProductType::SUBSCRIPTION) {
        _social->Pay_OK_Subscribe(std::move(onPay), purchase.ProductID(), price);
    } else {
        _social->Pay_OK(std::move(onPay), record->second.Name, record->second.Description, purchase.ProductID(), price);
    }
}

void PurchaseManagerOK::OnPay(const ottra::iap::Purchase& purchase, Callback clbk, social::ePay payState) {
    // Any other state only releases the caller; the worker is not told of a failure.
    if (payState != social::ePay::COMPLETE) {
        if (clbk) {
            clbk();
        }
        return;
    }
    // Parked before the sync is asked for, so that a payment event handled during it finds the
    // callback.
    _onBuyClbk.insert_or_assign(purchase, std::move(clbk));
    _eventSystem->TrySync(Guard([this, purchase] {
        const auto waiting = _onBuyClbk.find(purchase);
        // No entry means that OnEventPayment has already dealt with this payment. If it is still
        // there, no payment event has claimed it, so the worker hears of a failure and the caller
        // is released.
        if (waiting == _onBuyClbk.end()) {
            return;
        }
        const Callback clbk = std::move(waiting->second);
        _onBuyClbk.erase(waiting);
        const auto worker = _workers.find(purchase);
        const auto record = _products.find(purchase);
        if (worker != _workers.end() && worker->second && record != _products.end()) {
            worker->second->Fail(PurchaseProduct(record->second), ePurchaseFailReason::ERROR);
        }
        if (clbk) {
            clbk();
        }
    }));
}

void PurchaseManagerOK::OnEventPayment(const backend::IGameEvent<backend::events::Payment>& ev) {
    if (ev.userFrom) {
        Log::Warning("A payment event from user {} is ignored", *ev.userFrom);
        return;
    }
    const ottra::iap::Purchase key(ev.Ev().productCode, eProductType::NON_CONSUMABLE);
    Callback clbk;
    // Taken out before the worker runs, so that the sync's callback in OnPay finds nothing and
    // does not report a failure for a payment that has arrived. A payment with no parked callback
    // is still granted.
    if (const auto waiting = _onBuyClbk.find(key); waiting != _onBuyClbk.end()) {
        clbk = std::move(waiting->second);
        _onBuyClbk.erase(waiting);
    }
    const auto runCallback = [clbk] {
        if (clbk) {
            clbk();
        }
    };
    const auto worker = _workers.find(key);
    const auto record = _products.find(key);
    // The order of the tests matters: the worker is called only once it and the product record are
    // known to exist. If either is missing or the worker refuses, the caller is answered but the
    // event is not completed.
    if (worker == _workers.end() || !worker->second || record == _products.end() ||
        !worker->second->Purchase(PurchaseProduct(record->second))) {
        runCallback();
        return;
    }
    if (ev.Ev().isSubscribe) {
        TestSubscribes(runCallback);
    } else {
        runCallback();
    }
    ev.Complete();
}

void PurchaseManagerOK::TestSubscribes(std::function<void()> clbk) {
    if (!_gameRequests) {
        return;
    }
    _gameRequests->Subscribes(
        {}, Guard([this, clbk = std::move(clbk)](const std::optional<backend::LoadedSubscribes>& answer) {
            // Without an answer the known subscriptions stay as they are. The callback runs either
            // way, so a failed load does not keep Init from finishing.
            if (answer) {
                for (const auto& record : answer->subscribes) {
                    _subscribes.insert_or_assign(record.subscribeId, std::make_shared<MySubscribe>(record));
                }
            }
            if (clbk) {
                clbk();
            }
        }));
}

void PurchaseManagerOK::PushWorker(const ottra::iap::Purchase& purchase, Ref<IPurchaseWorker> worker) {
    _workers.insert_or_assign(purchase, std::move(worker));
}

std::shared_ptr<IPurchaseProduct> PurchaseManagerOK::GetProduct(const ottra::iap::Purchase& purchase) const {
    const auto record = _products.find(purchase);
    return record == _products.end() ? nullptr : std::make_shared<PurchaseProduct>(record->second);
}

namespace {

/// The title the page shows: the item's text with its coins filled in.
std::string NameOf(const conf::ConfItem& item) {
    if (item.TextId().empty()) {
        return {};
    }
    const auto coins = item.Resources().Find(conf::eShopResource::COINS);
    // A text "[coins] coins" with 500 coins becomes "500 coins"; an item without coins has the
    // mark replaced by nothing.
    return ReplaceAll(GetString(item.TextId()), "[coins]", coins ? std::to_string(*coins) : "");
}

}  // namespace

void SetUpPageStore(std::function<void()> onComplete) {
    const auto manager = std::make_shared<PurchaseManagerOK>(
        social::Social::GetInst(), DI::Get<backend::IEventSystem>(), DI::Get<backend::IGameRequests>());
    DI::Bind<IPurchaseManager>(std::shared_ptr<IPurchaseManager>(manager));
    std::vector<sPurchaseOK> records;
    for (const auto& item : DI::Get<conf::IConf>()->Purchases().Items()) {
        Purchase purchase(item.StoreId(), item.ProductType());
        const std::optional<Decimal> price = item.Price();
        // An item without a price gets neither a record nor a worker, so Buy finds no product and
        // just runs the callback.
        if (!price) {
            Log::Error("Not found price for item {}", item.StoreId());
            continue;
        }
        // Only logged: the item is still sold, with an empty name.
        if (item.TextId().empty() && item.ProductType() != eProductType::SUBSCRIPTION) {
            Log::Error("Not found textId for item {}", item.StoreId());
        }
        if (const auto worker = WorkerOf(purchase)) {
            manager->PushWorker(purchase, worker);
        }
        records.push_back({purchase, *price, NameOf(item), ""});
    }
    manager->Init(std::move(onComplete), std::move(records));
}

}  // namespace ottra::iap::ok
