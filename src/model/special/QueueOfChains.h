#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "base/Numbers.h"
#include "netmessage/Msg.h"

namespace ottra::model {

/// A chain plan: how many field cards the player should be able to take after each draw from the talon.
///
/// The plan is read in a circle, so any index is good. An empty plan reads as zeros, and only Insert changes it.
class QueueOfChains {
public:
    enum class eMsg { CHAINS };

    QueueOfChains(std::initializer_list<int> chains) : _chains(chains) {}
    explicit QueueOfChains(std::vector<int> chains) : _chains(std::move(chains)) {}
    /// From what Serialize wrote. Throws if the entries are missing.
    explicit QueueOfChains(const Msg<>& saved);
    /// From what SerializeJson wrote; fractions are dropped. Throws for anything else.
    static QueueOfChains FromJson(const Json& json);

    int Get(int index) const;
    void Set(int index, int val);
    void Inc(int index, int val);
    void Dec(int index, int val);
    /// Before the entry at `index`; in the circle, an index equal to the size means the front.
    void Insert(int index, int val);
    int Size() const { return Count(_chains); }

    /// `length` entries from `startDisplacement` on, going round as often as it takes. A length of -1 is one round.
    QueueOfChains Clone(int startDisplacement, int length) const;

    Msg<> Serialize() const;
    Json SerializeJson() const;
    /// "(3, 0, 5)"
    std::string ToString() const;

    bool operator==(const QueueOfChains&) const = default;

private:
    int Wrap(int index) const;

    std::vector<int> _chains;
};

using IQueueOfChains = QueueOfChains;

}  // namespace ottra::model
