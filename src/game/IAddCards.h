#pragma once

#include "profile/ProfileTransaction.h"

namespace ottra::game {

/// How the cards that the player adds to the talon were paid for, which decides how many of them open a chain.
class IAddCards {
public:
    virtual ~IAddCards() = default;

    /// Inside the transaction in which the player pays coins for added cards.
    virtual void UseCoinsAndBuyCards(const profile::IProfileWritable& profile) = 0;
    /// Inside the transaction in which the player takes added cards from the free stock.
    virtual void UseFreeAndBuyCards(const profile::IProfileWritable& profile) = 0;
    /// A store purchase while the level is on: the next added cards are sure to open chains.
    virtual void BuySomethingInTheShop() = 0;
};

}  // namespace ottra::game
