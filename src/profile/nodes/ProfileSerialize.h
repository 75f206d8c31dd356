#pragma once

#include <memory>
#include <string>
#include <utility>

#include "base/OrderedMap.h"
#include "profile/nodes/Obfus.h"

namespace ottra::profile {

/// A node of the profile, stored as a JSON object. A node declares each member once, with its key and default:
///
///     ObfusInt& _gold = Ins<ObfusInt>("_gold", 500);
///
/// Keys and their order are file format. Members missing from a file keep their values, so adding one is always safe.
/// Outside a save transaction the game sees nodes only as `const`, so whatever changes a node must not be.
class ProfileSerialize : public IObfus {
public:
    void ResetToDefault() final;
    Json Serialize() const final;
    /// Stops at the first member that fails; those before it keep what they read.
    bool Deserialize(const Json& json) final;

protected:
    /// Adds a member constructed from `args`, which lives as long as the node.
    template <class Item>
    Item& Ins(std::string key, auto&&... args) {
        auto item = std::make_unique<Item>(std::forward<decltype(args)>(args)...);
        return static_cast<Item&>(*_values.Add(std::move(key), std::move(item)));
    }

    /// Runs after a successful read, and after the same hook of every node below.
    virtual void OnDeserializeComplete() {}

private:
    OrderedMap<std::string, std::unique_ptr<IObfus>> _values;
};

}  // namespace ottra::profile
