/*
 * Reads the balance from the injected profile and writes it through a transaction's right to
 * change. Both ways of paying ask `CanPay` first, then add the negated price, and raise the event
 * only after the gold has changed.
 */
#include "profile/managers/CoinsManager.h"

namespace ottra::profile {

CoinsManager::CoinsManager() : _coins([profile = DIVar<IProfile>()] { return profile->VirtualGoods().Gold(); }) {}

void CoinsManager::CoinsInc(int value, const IProfileWritable& profile) {
    _coins.GetWritable([profile](int gold) { profile.VirtualGoods().SetGold(gold); }).Increase(value);
}

void CoinsManager::CoinsIncAndOpenTransaction(bool isSaveProfile, int value,
                                              const OnOpenTransaction& onOpenTransaction) {
    IncInOwnTransaction(isSaveProfile, value, onOpenTransaction);
}

bool CoinsManager::CoinsTryDec(int value, eConsDecCategory category, const IProfileWritable& profile) {
    if (!CanPay(value, true)) {
        return false;
    }
    CoinsInc(UpdatableValueInt::Inv(value), profile);
    _onConsDec.Raise(value, category);
    return true;
}

bool CoinsManager::CoinsTryDecAndOpenTransaction(int value, eConsDecCategory category,
                                                 const OnOpenTransaction& onOpenTransaction,
                                                 bool isUseNoMoneyBehaviour) {
    // The price is checked first, so a player who cannot pay opens no transaction. A refused
    // transaction also answers false, but without the shop.
    if (!CanPay(value, isUseNoMoneyBehaviour) ||
        !IncInOwnTransaction(true, UpdatableValueInt::Inv(value), onOpenTransaction)) {
        return false;
    }
    // The own transaction has ended by now, whereas listeners called from `CoinsTryDec` run inside
    // the caller's.
    _onConsDec.Raise(value, category);
    return true;
}

bool CoinsManager::CanPay(int price, bool isUseNoMoneyBehaviour) {
    if (_coins.Value() >= price) {
        return true;
    }
    if (isUseNoMoneyBehaviour && _noMoneyBehaviour) {
        _noMoneyBehaviour->BuyMoney();
    }
    return false;
}

bool CoinsManager::IncInOwnTransaction(bool isSaveProfile, int value, const OnOpenTransaction& onOpenTransaction) {
    const auto transaction = _profileManager->CreateSaveTransaction(isSaveProfile);
    if (!transaction) {
        return false;
    }
    // The coins move before the callback, which therefore sees the new balance. Leaving the
    // function ends the transaction.
    CoinsInc(value, transaction);
    if (onOpenTransaction) {
        onOpenTransaction(transaction);
    }
    return true;
}

}  // namespace ottra::profile
