/*
 * Answers questions about exhibits and rooms by setting the configuration's rows against the
 * purchases in the profile, with no result kept between calls. Item lists start as fresh views of
 * all rows and are then narrowed by a filter; the views in turn ask the manager whether they are
 * bought and what they depend on. Purchases go through the nested writer into the transaction's
 * profile, and an event is raised only when an exhibit, not a bare id, is passed.
 */
#include "museum/MuseumManager.h"

#include <algorithm>
#include <utility>

#include "museum/MuseumItem.h"
#include "museum/MuseumItemEffect.h"

namespace ottra::museum {
namespace {

/// The exhibit whose effect list opens with the harvest.
constexpr std::string_view HARVEST_ITEM = "Museum_01";

// Keeps the items for which `keep` holds, in their old order. The list is taken by value, so a
// caller's temporary is trimmed in place and returned.
template <class Keep>
MuseumItems Filtered(MuseumItems items, Keep keep) {
    std::erase_if(items, [&](const auto& item) { return !keep(*item); });
    return items;
}

}  // namespace

int MuseumManager::RoomsCount() const {
    int rooms = 0;
    for (const auto& item : _conf->Museum().Items()) {
        rooms = std::max(rooms, item.Room());
    }
    return rooms;
}

int MuseumManager::LastOpenRoomId() const {
    // Stays unset while no unbought exhibit has been found, which tells a finished museum from a
    // real room number. The rows may come in any room order: with gaps in rooms 3 and 2, the
    // answer is 2.
    std::optional<int> lowest;
    for (const auto& item : _conf->Museum().Items()) {
        if (!IsBought(item.Id()) && (!lowest || item.Room() < *lowest)) {
            lowest = item.Room();
        }
    }
    return lowest.value_or(RoomsCount());
}

// Both room queries rest on these counts, so they agree on which exhibits belong to a room.
std::pair<int, int> MuseumManager::RoomCounts(int roomId) const {
    int bought = 0;
    int all = 0;
    for (const auto& item : _conf->Museum().Items()) {
        if (item.Room() == roomId) {
            ++all;
            bought += IsBought(item.Id()) ? 1 : 0;
        }
    }
    return {bought, all};
}

float MuseumManager::GetRoomCompleteness(int roomId) const {
    const auto [bought, all] = RoomCounts(roomId);
    // Three of four bought gives 0.75. The test for zero avoids a division by zero in a room
    // without exhibits.
    return all == 0 ? 0.0f : static_cast<float>(bought) / static_cast<float>(all);
}

bool MuseumManager::IsRoomComplete(int roomId) const {
    const auto [bought, all] = RoomCounts(roomId);
    // Whole counts are compared, so rounding plays no part. For a room without exhibits, 0 equals
    // 0 and the answer is true although its completeness is 0; testing the fraction against 1
    // would change that.
    return bought == all;
}

MuseumItems MuseumManager::Items() const {
    MuseumItems items;
    // Each view receives this same handle and checks it whenever it reads its row.
    const Ref<const conf::IConf> conf = _conf.Value();
    for (const auto& row : conf->Museum().Items()) {
        items.push_back(std::make_shared<MuseumItem>(conf, row));
    }
    return items;
}

MuseumItems MuseumManager::BoughtItems() const {
    return Filtered(Items(), [](const IMuseumItem& item) { return item.IsBought(); });
}

MuseumItems MuseumManager::CanShowItems() const {
    return Filtered(Items(), [](const IMuseumItem& item) { return item.IsCanShow(); });
}

MuseumItems MuseumManager::CanBuyItems() const {
    // A listed exhibit may still be waiting for its dependency, so ask `IsCanBuy` before a
    // purchase.
    return Filtered(Items(), [](const IMuseumItem& item) { return item.IsCanBuyWithoutDependency(); });
}

MuseumItems MuseumManager::InRoom(MuseumItems items, int roomId) {
    return Filtered(std::move(items), [roomId](const IMuseumItem& item) { return item.Room() == roomId; });
}

std::shared_ptr<IMuseumItem> MuseumManager::ItemById(std::string_view id) const {
    const Ref<const conf::IConf> conf = _conf.Value();
    const auto* row = conf->Museum().ItemById(id);
    return row != nullptr ? std::make_shared<MuseumItem>(conf, *row) : nullptr;
}

bool MuseumManager::IsHaveNewItems(int levelId) const {
    const auto& items = _conf->Museum().Items();
    // Purchases are not looked at, so a bought exhibit of this level counts too.
    return std::ranges::any_of(items, [levelId](const auto& item) { return item.Level() == levelId; });
}

// Only the profile is asked; the id is not checked against the configuration.
bool MuseumManager::IsBought(std::string_view id) const {
    return _profileManager->Profile().MuseumProfile().IsBought(id);
}

bool MuseumManager::IsFirstWindowShowed() const {
    return _profileManager->Profile().MuseumProfile().IsFirstWindowShowed();
}

std::unique_ptr<IMuseumManagerWritable> MuseumManager::GetWritable(const IProfileWritable& profile) {
    return std::make_unique<Writable>(*this, profile);
}

void MuseumManager::Writable::BuyItem(const IMuseumItem& item) {
    // Recorded before the event goes out, so listeners run when the purchase has already been
    // written to the transaction.
    _profile.MuseumProfile().BuyItem(item.Id());
    _parent._onBuyItem.Raise(item);
}

void MuseumManager::Writable::BuyItem(std::string id) {
    _profile.MuseumProfile().BuyItem(std::move(id));
}

void MuseumManager::Writable::MarkFirstWindowAsShowed() {
    _profile.MuseumProfile().MarkFirstWindowAsShowed();
}

const conf::IConfMuseumItem& MuseumManager::MuseumItem::Row() const {
    (void)*_conf;  // Throws once the configuration that the row belongs to is gone.
    return _item;
}

const IMuseumItem::EffectList& MuseumManager::MuseumItem::Effects() const {
    if (!_effects) {
        const auto& row = Row();
        EffectList effects;
        // Both codes that are written out here must stay in the effect table. Their results are
        // added without a null check, unlike the main effect, whose code comes from the
        // configuration and may match nothing.
        if (row.Id() == HARVEST_ITEM) {
            effects.push_back(EffectFactory::GetEffectById("allows_collect", row));
        }
        if (row.VisitorBonus() > 0) {
            effects.push_back(EffectFactory::GetEffectById("visitor_bonus_inc", row));
        }
        std::shared_ptr<IMuseumItemEffect> main;
        if (!row.EffectId().empty() && EffectFactory::TryGetEffectById(row.EffectId(), row, main)) {
            effects.push_back(std::move(main));
        }
        // Stored only when complete, so an exception on the way leaves the list unset and the next
        // call builds it again.
        _effects = std::move(effects);
    }
    return *_effects;
}

std::shared_ptr<IMuseumItem> MuseumManager::MuseumItem::Dependency() const {
    const std::string id = Row().DependencyId();
    // An id that no exhibit has gives null as well, and `IsCanBuy` then treats the exhibit as
    // having no dependency.
    return id.empty() ? nullptr : _museumManager->ItemById(id);
}

bool MuseumManager::MuseumItem::IsBought() const {
    return _museumManager->IsBought(Row().Id());
}

bool MuseumManager::MuseumItem::IsCanBuy() const {
    if (!IsCanBuyWithoutDependency()) {
        return false;
    }
    const auto dependency = Dependency();
    // Only the direct dependency is checked, not the chain behind it.
    return dependency == nullptr || dependency->IsBought();
}

bool MuseumManager::MuseumItem::IsCanBuyWithoutDependency() const {
    const auto completed = _gameProgressManager->CompletedLevels().size();
    // A negative level is raised to 0 before the cast, since -1 as an unsigned size would be a
    // huge number that no player reaches. For level 20, 19 completed levels are too few and 20 are
    // enough.
    return completed >= static_cast<std::size_t>(std::max(Row().Level(), 0)) && IsCanShow();
}

}  // namespace ottra::museum
