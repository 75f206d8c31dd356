/*
 * Holds a list of chain lengths that is read and changed in a circle, and converts it to and from
 * messages and JSON. Reads and writes pass their index through Wrap, which is what lets callers
 * count on past the end or below zero.
 */
#include "model/special/QueueOfChains.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace ottra::model {

QueueOfChains::QueueOfChains(const Msg<>& saved) {
    const auto chains = saved.To<eMsg>().GetNetArray(eMsg::CHAINS);
    // Only a missing array is refused; one without entries gives an empty plan.
    if (!chains) {
        throw std::runtime_error("QueueOfChains: the saved plan has no entries");
    }
    for (int index = 0; index < chains->GetCount(); ++index) {
        _chains.push_back(chains->GetInt(index));
    }
}

QueueOfChains QueueOfChains::FromJson(const Json& json) {
    std::vector<int> chains;
    for (const Json& length : json.at("chains").get_ref<const Json::array_t&>()) {
        chains.push_back(TruncateToInt(length.get<double>()));
    }
    return QueueOfChains(std::move(chains));
}

int QueueOfChains::Get(int index) const {
    return _chains.empty() ? 0 : _chains[Wrap(index)];
}

void QueueOfChains::Set(int index, int val) {
    if (!_chains.empty()) {
        _chains[Wrap(index)] = val;
    }
}

void QueueOfChains::Inc(int index, int val) {
    Set(index, WrappingAdd(Get(index), val));
}

void QueueOfChains::Dec(int index, int val) {
    Set(index, WrappingSubtract(Get(index), val));
}

void QueueOfChains::Insert(int index, int val) {
    // In (3, 0, 5), index -1 puts the new entry before the 5.
    _chains.insert(_chains.begin() + Wrap(index), val);
}

QueueOfChains QueueOfChains::Clone(int startDisplacement, int length) const {
    // From (3, 0, 5), a displacement of 2 and a length of 4 give (5, 3, 0, 5). An empty plan gives
    // as many zeros as asked for.
    const int count = length == -1 ? Size() : length;
    const int start = Wrap(startDisplacement);
    std::vector<int> chains;
    for (int index = 0; index < count; ++index) {
        chains.push_back(Get(start + index));
    }
    return QueueOfChains(std::move(chains));
}

Msg<> QueueOfChains::Serialize() const {
    Msg<eMsg> msg;
    Arr chains = msg.CreateNetArray(eMsg::CHAINS);
    for (const int length : _chains) {
        chains.Add(length);
    }
    return msg;
}

Json QueueOfChains::SerializeJson() const {
    return {{"chains", _chains}};
}

std::string QueueOfChains::ToString() const {
    return fmt::format("({})", fmt::join(_chains, ", "));
}

int QueueOfChains::Wrap(int index) const {
    // The remainder of a negative number is negative, hence the added size: with three entries, -1
    // becomes -1, then 2. The empty case avoids dividing by zero.
    return _chains.empty() ? 0 : (index % Size() + Size()) % Size();
}

}  // namespace ottra::model
