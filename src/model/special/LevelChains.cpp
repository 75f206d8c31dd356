/*
 * Keeps chain plans grouped by karma, reads and writes them as JSON, and picks one at random for a
 * wanted karma. The pick first settles on one karma, then draws among its plans only.
 */
#include "model/special/LevelChains.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/Numbers.h"

namespace ottra::model {

LevelChains::LevelChains(const Json& json) {
    for (const Json& entry : json.at("chains").get_ref<const Json::array_t&>()) {
        std::vector<QueueOfChains> plans;
        for (const Json& plan : entry.at("c").get_ref<const Json::array_t&>()) {
            plans.push_back(QueueOfChains::FromJson(plan));
        }
        _chains.Set(TruncateToInt(entry.at("k").get<double>()), std::move(plans));
    }
}

const QueueOfChains* LevelChains::GetQueueOfChains(int karma, QMSimpleRandom& random) const {
    // A key of the same sign wins however far off it is: for karma 2 with keys -1 and 10, the
    // first search gives 10. The other sign is tried only if that search finds no key.
    const auto* plans = FindNearest(karma, true);
    if (plans == nullptr) {
        plans = FindNearest(karma, false);
    }
    // A nearest karma with an empty list ends the search; the next nearest is not tried.
    if (plans == nullptr || plans->empty()) {
        return nullptr;
    }
    return &(*plans)[random.GetUint_max(Count(*plans))];
}

std::vector<std::pair<int, int>> LevelChains::Info() const {
    std::vector<std::pair<int, int>> info;
    for (const auto& [karma, plans] : _chains) {
        info.emplace_back(karma, Count(plans));
    }
    std::ranges::sort(info);
    return info;
}

void LevelChains::PushChain(int karma, QueueOfChains queueOfChains) {
    _chains[karma].push_back(std::move(queueOfChains));
}

Json LevelChains::Serialize() const {
    // Made an array at once, because a default Json is null and the constructor accepts only an
    // array here.
    Json entries = Json::array();
    for (const auto& [karma, plans] : _chains) {
        Json written = Json::array();
        for (const QueueOfChains& plan : plans) {
            written.push_back(plan.SerializeJson());
        }
        entries.push_back({{"k", karma}, {"c", std::move(written)}});
    }
    return {{"chains", std::move(entries)}};
}

const std::vector<QueueOfChains>* LevelChains::FindNearest(int karma, bool isSameSignOnly) const {
    const std::vector<QueueOfChains>* nearest = nullptr;
    auto least = std::numeric_limits<std::int64_t>::max();
    for (const auto& [key, plans] : _chains) {
        // Widened first, since the distance between two ints may not fit in an int. Zero counts as
        // positive in the sign test below.
        const std::int64_t distance = std::abs(std::int64_t{key} - karma);
        const bool isAllowed = !isSameSignOnly || (key < 0) == (karma < 0);
        if (isAllowed && distance < least) {
            least = distance;
            nearest = &plans;
        }
    }
    return nearest;
}

}  // namespace ottra::model
