#pragma once

#include <utility>
#include <vector>

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "crypto/QMSimpleRandom.h"
#include "model/special/QueueOfChains.h"

namespace ottra::model {

/// The chain plans that a level file may carry, several for each karma. The editor keeps them; play does not use them.
class LevelChains {
public:
    LevelChains() = default;
    /// From a level's "level_chains" object. Throws if a member is missing or of the wrong type.
    explicit LevelChains(const Json& json);

    /// One of the plans of the nearest karma, preferring a karma of the same sign. Null when there is none.
    /// Valid until the next PushChain.
    const QueueOfChains* GetQueueOfChains(int karma, QMSimpleRandom& random) const;

    /// Each karma with the number of its plans, lowest karma first.
    std::vector<std::pair<int, int>> Info() const;

    void PushChain(int karma, QueueOfChains queueOfChains);
    Json Serialize() const;

private:
    const std::vector<QueueOfChains>* FindNearest(int karma, bool isSameSignOnly) const;

    OrderedMap<int, std::vector<QueueOfChains>> _chains;  ///< Of two equally near karmas the earlier one wins.
};

using ILevelChains = const LevelChains;
using ILevelChainsWritable = LevelChains;

}  // namespace ottra::model
