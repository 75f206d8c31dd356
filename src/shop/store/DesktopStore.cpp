/*
 * Holds a catalogue, a ledger of unconfirmed payments and subscriptions, and a queue of reports.
 * Nothing here calls the listener straight from a request: each outcome is queued by Report and
 * handed over by Update, so without a listener or without calls to Update the reports wait. A
 * purchase runs from InitiatePurchase through the dialog to OnAnswer, which saves it in the ledger
 * before it is reported. It stays there, through restarts too, until ConfirmPendingPurchase takes
 * it out.
 */
#include "shop/store/DesktopStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Log.h"
#include "platform/Platform.h"

namespace ottra::iap::store {
namespace {

constexpr std::string_view STORE_NAME = "DesktopTestStore";

// A missing file and a text that does not parse both come out empty, so callers need a single
// check.
std::optional<Json> ReadJsonFile(const std::optional<std::string>& text) {
    return text ? ParseJson(*text) : std::nullopt;
}

}  // namespace

namespace {

// The one slot that Inst fills and EndProcess empties. A reference got from Inst ends when either
// of them replaces or drops the store, so it should be fetched anew and not kept.
std::unique_ptr<DesktopStore>& TheStore() {
    static std::unique_ptr<DesktopStore> store;
    return store;
}

}  // namespace

DesktopStore& DesktopStore::Inst() {
    auto& store = TheStore();
    // A new platform is a new device: tests each make their own, the game makes one.
    if (!store || store->_platform != &platform::Current()) {
        // Plain new, because the constructor is private and std::make_unique could not reach it.
        store.reset(new DesktopStore());
    }
    return *store;
}

void DesktopStore::EndProcess() {
    TheStore().reset();
}

DesktopStore::DesktopStore() : _platform(&platform::Current()) {}

void DesktopStore::Initialize(const std::vector<std::pair<std::string, eStoreProductKind>>& products,
                              Ref<IStoreListener> listener) {
    // The listener is taken on every call, also when the store has already been started; only the
    // loading below happens once.
    _listener = std::move(listener);
    if (_isInitStarted) {
        return;
    }
    _isInitStarted = true;
    LoadCatalogue(products);
    LoadLedger();
    Report([this](IStoreListener& to) {
        // Turned on inside the report, so that IsInitialized stays false until the listener is
        // about to be told. The payments left from earlier runs are queued from here and therefore
        // reach the listener in a later Update, after OnInitialized.
        _isInitialized = true;
        to.OnInitialized();
        for (const auto& pending : _pending) {
            ReportPurchase(pending);
        }
    });
}

void DesktopStore::LoadCatalogue(const std::vector<std::pair<std::string, eStoreProductKind>>& products) {
    const auto catalogue = ReadJsonFile(platform::ReadWholeFile(_platform->builtData / CATALOGUE_FILE));
    const Json* listed = catalogue ? FindMember(*catalogue, "products") : nullptr;
    const std::string currency = catalogue ? TextMember(*catalogue, "currency") : "";
    for (const auto& [id, kind] : products) {
        const Json* entry = listed != nullptr ? FindMember(*listed, id) : nullptr;
        // A product that was asked for but is not in the file is kept too, with
        // availableToPurchase false: WithId finds it, and buying it fails as PRODUCT_UNAVAILABLE.
        StoreProduct product{.id = id, .kind = kind};
        if (entry != nullptr) {
            // A price that does not parse becomes zero, and the product stays on sale.
            product.localizedPrice = Decimal::Parse(TextMember(*entry, "price")).value_or(Decimal());
            product.localizedPriceString = TextMember(*entry, "text");
            product.isoCurrencyCode = currency;
            const Json* days = FindMember(*entry, "days");
            // Missing days, or days that are not a whole number, count as 0, and with 0 days
            // IsSubscribed is false from the moment of purchase.
            product.subscriptionDays = days != nullptr && days->is_number_integer() ? days->get<int>() : 0;
            product.availableToPurchase = true;
        }
        _catalogue.insert_or_assign(id, std::move(product));
    }
}

void DesktopStore::LoadLedger() {
    const auto ledger = ReadJsonFile(_platform->files.ReadText(LEDGER_FILE));
    if (!ledger) {
        // A ledger that does not exist is the normal first run and passes silently; only one that
        // is there and cannot be read is worth a warning.
        if (_platform->files.Exists(LEDGER_FILE)) {
            Log::Warning("DesktopStore: the ledger does not read, so no earlier purchase is reported again");
        }
        return;
    }
    if (const Json* pending = FindMember(*ledger, "pending"); pending != nullptr && pending->is_array()) {
        for (const Json& entry : *pending) {
            _pending.push_back(
                {TextMember(entry, "product"), TextMember(entry, "transaction"), TextMember(entry, "receipt")});
        }
    }
    if (const Json* subscriptions = FindMember(*ledger, "subscriptions"); subscriptions && subscriptions->is_object()) {
        for (const auto& [id, entry] : subscriptions->items()) {
            const auto since = DateTime::ParseIso(TextMember(entry, "since"));
            _subscriptions.insert_or_assign(id,
                                            Subscription{TextMember(entry, "transaction"), since.value_or(DateTime())});
        }
    }
}

// Writes the whole ledger anew from both lists. The member names must stay the same as those
// LoadLedger reads, or earlier payments are lost to the next run.
bool DesktopStore::SaveLedger() const {
    Json pending = Json::array();
    for (const auto& entry : _pending) {
        pending.push_back(
            {{"product", entry.productId}, {"transaction", entry.transactionId}, {"receipt", entry.receipt}});
    }
    Json subscriptions = Json::object();
    for (const auto& [id, entry] : _subscriptions) {
        subscriptions[id] = {{"transaction", entry.transactionId}, {"since", entry.since.ToIso()}};
    }
    const Json ledger = {{"pending", std::move(pending)}, {"subscriptions", std::move(subscriptions)}};
    return _platform->files.WriteText(LEDGER_FILE, WriteJson(ledger));
}

void DesktopStore::SetListener(Ref<IStoreListener> listener) {
    // Compared before the member is overwritten. The same listener gets no repeats, and before the
    // start nothing is sent, since the report queued by Initialize covers the pending payments.
    // Reports already in the queue go to the new listener as well, so it can hear of one payment
    // twice.
    const bool isNew = listener != _listener;
    _listener = std::move(listener);
    if (isNew && _isInitialized) {
        for (const auto& pending : _pending) {
            ReportPurchase(pending);
        }
    }
}

const StoreProduct* DesktopStore::WithId(std::string_view id) const {
    const auto found = _catalogue.find(id);
    return found != _catalogue.end() ? &found->second : nullptr;
}

StoreProduct* DesktopStore::Find(std::string_view id) {
    const auto found = _catalogue.find(id);
    return found != _catalogue.end() ? &found->second : nullptr;
}

void DesktopStore::InitiatePurchase(std::string_view id) {
    const StoreProduct* product = WithId(id);
    if (product == nullptr || !_isInitialized) {
        // Captured by value, since no catalogue entry may exist to point at. The reports below can
        // hold a pointer instead: entries of a std::map stay in place, and nothing erases them.
        StoreProduct unknown{.id = std::string(id)};
        Report([unknown](IStoreListener& to) { to.OnPurchaseFailed(unknown, eStoreFailure::PRODUCT_UNAVAILABLE); });
        return;
    }
    const auto fail = [this, product](eStoreFailure reason) {
        Report([product, reason](IStoreListener& to) { to.OnPurchaseFailed(*product, reason); });
    };
    if (!product->availableToPurchase) {
        fail(eStoreFailure::PRODUCT_UNAVAILABLE);
    } else if (_isAsking) {
        fail(eStoreFailure::UNKNOWN);  // One dialog at a time, as on a phone.
    } else if (!_dialog ||
               !_dialog(*product, Guard([this, id = product->id](bool isBought) { OnAnswer(id, isBought); }))) {
        fail(eStoreFailure::PURCHASING_UNAVAILABLE);
    } else {
        // Set only after the dialog has agreed to ask. The dialog must therefore answer after it
        // has returned: an answer from inside the call would clear the flag before it is set here.
        _isAsking = true;
    }
}

void DesktopStore::OnAnswer(std::string productId, bool isBought) {
    _isAsking = false;
    // Not checked for null: the id came from a catalogue entry, and entries are not removed.
    StoreProduct* product = Find(productId);
    if (!isBought) {
        Report([product](IStoreListener& to) { to.OnPurchaseFailed(*product, eStoreFailure::USER_CANCELLED); });
        return;
    }
    const std::uint32_t serial = platform::Current().random.NextUint();
    // Serial 255 at second 1000 gives "TEST.1000.000000ff". The random part tells apart purchases
    // made within the same second.
    const std::string transactionId = fmt::format("TEST.{}.{:08x}", _platform->clock.UtcNow().UnixSeconds(), serial);
    const std::string receipt = MakeReceipt(*product, transactionId);
    _pending.push_back({product->id, transactionId, receipt});
    if (product->kind == eStoreProductKind::SUBSCRIPTION) {
        // Buying again replaces the entry, so the days count from now and what was left of the
        // earlier term is not added.
        _subscriptions.insert_or_assign(product->id, Subscription{transactionId, _platform->clock.UtcNow()});
    }
    // Paid from here on: the ledger keeps it until the game confirms that it was granted.
    if (!SaveLedger()) {
        Log::Warning("DesktopStore: the ledger could not be saved; this purchase lasts only for this run");
    }
    ReportPurchase(_pending.back());
}

void DesktopStore::ReportPurchase(const Pending& pending) {
    // The entry is copied into the report, since _pending can change before it runs. The product
    // gets its transaction only at that moment, so when several payments for one product are
    // queued, each is reported with its own. If the catalogue lacks the product, the payment is
    // passed over but stays in the ledger.
    Report([this, pending](IStoreListener& to) {
        if (StoreProduct* product = Find(pending.productId)) {
            product->transactionID = pending.transactionId;
            product->receipt = pending.receipt;
            to.ProcessPurchase(*product);
        }
    });
}

std::string DesktopStore::MakeReceipt(const StoreProduct& product, const std::string& transactionId) const {
    const std::string packageName = _platform->deployment.Text("store_app_id");
    // The receipt is JSON nested as text: this order is a string inside the payload, and the
    // payload is a string inside the receipt, so a reader has to parse three times. The purchase
    // time is in milliseconds: second 1000 is written as 1000000.
    const Json data = {{"orderId", transactionId}, {"packageName", packageName},
                       {"productId", product.id},  {"purchaseTime", _platform->clock.UtcNow().UnixSeconds() * 1000},
                       {"purchaseState", 0},       {"purchaseToken", transactionId}};
    const std::string dataText = WriteJson(data);
    // A test purchase is signed by nobody; the payload says so in place of a signature.
    const Json payload = {{"json", dataText}, {"signature", "TEST"}, {"Json", dataText}, {"Signature", "TEST"}};
    const Json receipt = {{"Store", STORE_NAME}, {"TransactionID", transactionId}, {"Payload", WriteJson(payload)}};
    return WriteJson(receipt);
}

bool DesktopStore::IsPending(const StoreProduct& product) const {
    return std::ranges::any_of(_pending, [&](const Pending& entry) {
        // The product id alone is not enough, since one product can have several unconfirmed
        // payments; the transaction picks the right one.
        return entry.productId == product.id && entry.transactionId == product.transactionID;
    });
}

void DesktopStore::ConfirmPendingPurchase(const StoreProduct& product) {
    const auto found = std::ranges::find_if(_pending, [&](const Pending& entry) {
        return entry.productId == product.id && entry.transactionId == product.transactionID;
    });
    // A second confirmation of the same payment ends here and leaves the file untouched.
    if (found == _pending.end()) {
        return;
    }
    _pending.erase(found);
    if (!SaveLedger()) {
        Log::Warning("DesktopStore: the ledger could not be saved; a granted purchase may be reported again");
    }
}

bool DesktopStore::IsSubscribed(std::string_view id) const {
    const auto found = _subscriptions.find(id);
    const StoreProduct* product = WithId(id);
    if (found == _subscriptions.end() || product == nullptr) {
        return false;
    }
    // The end itself is excluded: with 30 days, a subscription bought at noon is still active just
    // before noon on the thirtieth day after, and no longer at noon.
    return _platform->clock.UtcNow() < found->second.since + TimeSpan::FromDays(product->subscriptionDays);
}

void DesktopStore::Report(std::function<void(IStoreListener&)> report) {
    _reports.push_back(std::move(report));
}

void DesktopStore::Update() {
    // Only those that were due when the frame began: what a report leads to comes a frame later.
    for (auto count = _reports.size(); count > 0 && _listener; --count) {
        // Moved out and removed before it runs, so the queue no longer holds it while the report
        // adds others behind it.
        auto report = std::move(_reports.front());
        _reports.pop_front();
        report(*_listener);
    }
}

}  // namespace ottra::iap::store
