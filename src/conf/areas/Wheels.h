#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "base/OrderedMap.h"
#include "conf/table/TableManager.h"

namespace ottra::conf {

enum class eWheelReward { FREE_ROUNDS, COINS, DOUBLE_CREDITS, HARVEST, JOKER, UNDO, ADD_CARDS };

constexpr auto EnumNames(eWheelReward) {
    return NamesInOrder<eWheelReward>("FREE_ROUNDS", "COINS", "DOUBLE_CREDITS", "HARVEST", "JOKER", "UNDO",
                                      "ADD_CARDS");
}

struct WheelPrize {
    eWheelReward kind = eWheelReward::FREE_ROUNDS;
    std::optional<int> count{};

    bool operator==(const WheelPrize&) const = default;
};

struct ConfWheelSector {
    std::vector<WheelPrize> Rewards{};  ///< Exactly one on a free wheel.
    float Probability = 0;              ///< A weight; they need not add up to 1.
    float SubscriptionProbability = 0;  ///< The weight in a subscriber's extra spin; 0 on a paid wheel.
};

struct ConfWheel {
    std::vector<ConfWheelSector> Sectors{};
};

/// The fortune wheels, a table each. A wheel's id, the end of its table's name, is the level after which it is offered.
class ConfWheels {
public:
    static constexpr std::string_view PREFIX = "wheel_";
    static constexpr std::string_view PURCHASE_PREFIX = "purchase_wheel_";

    explicit ConfWheels(const TableManager& tables);

    /// The ids of the free wheels, in document order.
    std::vector<int> GetAllWheels() const;
    bool IsWheelExistAfterLevel(int wheelId) const;

    /// These warn and give null when there is no such wheel.
    const ConfWheel* GetWheel(int wheelId) const;
    const ConfWheel* GetPurchaseWheel(int wheelId) const;

private:
    OrderedMap<int, ConfWheel> _freeWheels;
    OrderedMap<int, ConfWheel> _paidWheels;
};

using IConfWheelSector = ConfWheelSector;
using IConfWheel = ConfWheel;
using IConfWheels = ConfWheels;

}  // namespace ottra::conf
