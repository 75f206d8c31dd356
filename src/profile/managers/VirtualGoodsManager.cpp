/*
 * Offers each stored good as an observable number whose value stays in the profile. `GOODS` pairs
 * the getter and setter of every good; the constructor wraps the getters, and `GetWritable` joins
 * each wrapped value to its setter over the caller's transaction. Position ties it all together:
 * one index means the same good in `GOODS`, in `_goods` and in the writable's list.
 */
#include "profile/managers/VirtualGoodsManager.h"

#include <iterator>

#include "base/Assert.h"
#include "core/DI.h"

namespace ottra::profile {

namespace {

using Stock = VirtualGoodsProfile;

// Pointers to members let one loop bind all goods, without a lambda written out for each.
struct Good {
    int (Stock::*get)() const;
    void (Stock::*set)(int);
};

/// In the order of `VirtualGoodsManager::_goods`.
constexpr Good GOODS[] = {
    {&Stock::Pearls, &Stock::SetPearls},
    {&Stock::FreeRounds, &Stock::SetFreeRounds},
    {&Stock::DoubleCredits, &Stock::SetDoubleCredits},
    {&Stock::DoubleCreditsUsed, &Stock::SetDoubleCreditsUsed},
    {&Stock::FreeUndo, &Stock::SetFreeUndo},
    {&Stock::FreeWilds, &Stock::SetFreeWilds},
    {&Stock::FreeCards, &Stock::SetFreeCards},
    {&Stock::BoostCut, &Stock::SetBoostCut},
    {&Stock::BoostWindMill, &Stock::SetBoostWindMill},
    {&Stock::BoostWildCards, &Stock::SetBoostWildCards},
};

// Guards the index arithmetic in both `GetBoost` methods, and relies on `CUT` and `WILD_CARDS`
// being the lowest and highest boosts.
bool IsBoost(model::eBoost boost) {
    return boost >= model::eBoost::CUT && boost <= model::eBoost::WILD_CARDS;
}

}  // namespace

VirtualGoodsManager::VirtualGoodsManager() {
    _goods.reserve(std::size(GOODS));
    for (const Good& good : GOODS) {
        // Reads through to the profile at each call, so no second copy of the count can go stale.
        _goods.emplace_back([profile = DIVar<IProfile>(), good] { return (profile->VirtualGoods().*good.get)(); });
    }
}

const IUpdatableValue<int>* VirtualGoodsManager::GetBoost(model::eBoost boost) const {
    if (!Assert::Check(IsBoost(boost), "VirtualGoodsManager.GetBoost: unknown boost {}", boost)) {
        return nullptr;
    }
    // The boost's enum value is its offset from `BOOSTS`, so the enum and the boost rows of
    // `GOODS` must keep the same order.
    return &_goods[BOOSTS + static_cast<int>(boost)];
}

VirtualGoodsManager::Writable VirtualGoodsManager::GetWritable(const IProfileWritable& profile) const {
    Writable writable;
    writable._goods.reserve(_goods.size());
    for (std::size_t i = 0; i < _goods.size(); ++i) {
        // The setter keeps its own copy of `profile`, and writes into that transaction.
        writable._goods.push_back(_goods[i].GetWritable(
            [profile, good = GOODS[i]](int value) { (profile.VirtualGoods().*good.set)(value); }));
    }
    return writable;
}

IUpdatableValueWritable<int>* VirtualGoodsManager::Writable::GetBoost(model::eBoost boost) {
    if (!Assert::Check(IsBoost(boost), "VirtualGoodsManager.GetBoost(writable): unknown boost {}", boost)) {
        return nullptr;
    }
    // Points into this writable's own list, so it must not be used after the writable is gone.
    return &_goods[BOOSTS + static_cast<int>(boost)];
}

}  // namespace ottra::profile
