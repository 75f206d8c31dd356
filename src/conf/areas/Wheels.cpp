/*
 * Turns the tables whose names start with one of the two prefixes into wheels, all in the
 * constructor, so the getters only look ids up in finished maps. ReadWheels picks the tables and
 * derives the ids, and a reader function turns the rows into sectors: one per row for free wheels,
 * merged by sector number for paid ones. Unusable names and sector numbers above the limit throw,
 * while an unknown reward kind only warns.
 */
#include "conf/areas/Wheels.h"

#include "base/Assert.h"
#include "base/Numbers.h"
#include "base/Parse.h"

namespace ottra::conf {

namespace {

/// Far beyond any wheel that can be drawn; keeps a mistyped sector number from filling the memory.
constexpr int MAX_SECTORS = 1000;

std::optional<eWheelReward> ReadRewardKind(const Row& row) {
    const auto kind = ParseEnumIgnoringCase<eWheelReward>(row["sector_type"].Str());
    row.Check(kind.has_value(), "Wrong sector type in config.");
    return kind;
}

ConfWheel ReadFreeWheel(const Table& table) {
    ConfWheel wheel;
    for (const Row& row : table) {
        // An unknown kind still yields a sector, as FREE_ROUNDS, so the sectors stay in step with
        // the rows.
        const WheelPrize prize{ReadRewardKind(row).value_or(eWheelReward::FREE_ROUNDS), row["amount"].Int()};
        wheel.Sectors.push_back({{prize}, row["probability"].Float(), row["subscription_probability"].Float()});
    }
    return wheel;
}

ConfWheel ReadPaidWheel(const Table& table) {
    ConfWheel wheel;
    for (const Row& row : table) {
        const int number = row["sector"].Int();
        if (number < 1) {
            continue;
        }
        if (number > MAX_SECTORS) {
            row.Fail("the sector number is too high");
        }
        // Rows may come in any order and skip numbers: rows for sectors 1 and 3 give three
        // sectors, the second with no rewards and weight 0.
        if (number > Count(wheel.Sectors)) {
            wheel.Sectors.resize(number);
        }

        if (const auto kind = ReadRewardKind(row)) {
            ConfWheelSector& sector = wheel.Sectors[number - 1];
            sector.Rewards.push_back({*kind, row["amount"].Int()});
            // Rows with the same number share a sector: weights 0.25 and 0.5 give 0.75, with both
            // rewards kept.
            sector.Probability += row["probability"].Float();
        }
    }
    return wheel;
}

OrderedMap<int, ConfWheel> ReadWheels(const TableManager& tables, std::string_view prefix,
                                      ConfWheel (*readWheel)(const Table&)) {
    OrderedMap<int, ConfWheel> wheels;
    for (const std::string& name : tables.TableNames()) {
        // The match is at the start, so "purchase_wheel_8" does not also count as a free wheel.
        if (!name.starts_with(prefix)) {
            continue;
        }
        const auto id = Parse<int>(name.substr(prefix.size()));
        if (!id || wheels.Contains(*id)) {
            throw ConfError({name}, "a wheel's name must end in a level of its own");
        }
        wheels.Add(*id, readWheel(tables[name]));
    }
    return wheels;
}

}  // namespace

ConfWheels::ConfWheels(const TableManager& tables)
    : _freeWheels(ReadWheels(tables, PREFIX, ReadFreeWheel)),
      _paidWheels(ReadWheels(tables, PURCHASE_PREFIX, ReadPaidWheel)) {}

std::vector<int> ConfWheels::GetAllWheels() const {
    std::vector<int> ids;
    for (const auto& [id, wheel] : _freeWheels) {
        ids.push_back(id);
    }
    return ids;
}

bool ConfWheels::IsWheelExistAfterLevel(int wheelId) const {
    return _freeWheels.Contains(wheelId);
}

const ConfWheel* ConfWheels::GetWheel(int wheelId) const {
    const ConfWheel* wheel = _freeWheels.Find(wheelId);
    Assert::Check(wheel != nullptr, "ConfWheels.GetWheel: unknown wheel {}", wheelId);
    return wheel;
}

const ConfWheel* ConfWheels::GetPurchaseWheel(int wheelId) const {
    const ConfWheel* wheel = _paidWheels.Find(wheelId);
    Assert::Check(wheel != nullptr, "ConfWheels.GetPurchaseWheel: unknown wheel {}", wheelId);
    return wheel;
}

}  // namespace ottra::conf
