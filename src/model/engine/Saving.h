#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "netmessage/Msg.h"

namespace ottra::model {

/// Thrown by any part of the model that cannot be rebuilt from its record. ModelBase::Deserialize turns it into a
/// refusal of the whole save.
class BadSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The BadSave for a record that lacks the given key.
[[noreturn]] void ThrowMissingKey(int key);

/// The elements of an array of records. Throws BadSave if one of them is something else.
std::vector<Msg<>> RequireMessages(const Arr& array);

/// The nested record under `key`. Throws BadSave without one.
template <class Key>
Msg<> RequireMessage(const Msg<Key>& msg, Key key) {
    const auto nested = msg.GetNetMessage(key);
    if (!nested) {
        ThrowMissingKey(static_cast<int>(key));
    }
    return *nested;
}

/// The array under `key`. Throws BadSave without one.
template <class Key>
Arr RequireArray(const Msg<Key>& msg, Key key) {
    const auto array = msg.GetNetArray(key);
    if (!array) {
        ThrowMissingKey(static_cast<int>(key));
    }
    return *array;
}

/// The array of records under `key`. Throws BadSave without one.
template <class Key>
std::vector<Msg<>> RequireMessages(const Msg<Key>& msg, Key key) {
    return RequireMessages(RequireArray(msg, key));
}

/// Stores a record that its owner may have no need of; without one the key is left out.
template <class Key>
void SetIfPresent(Msg<Key>& msg, Key key, const std::optional<Msg<>>& nested) {
    if (nested) {
        msg.Set(key, *nested);
    }
}

}  // namespace ottra::model
