#pragma once

#include <functional>
#include <utility>

#include "base/Json.h"

namespace ottra::level {

/// A piece of a level that has a JSON object of its own and tells its owner when it is edited.
class SerializeblePart {
public:
    explicit SerializeblePart(std::function<void()> onUpdate) : _onUpdate(std::move(onUpdate)) {}
    virtual ~SerializeblePart() = default;
    SerializeblePart(const SerializeblePart&) = delete;
    SerializeblePart& operator=(const SerializeblePart&) = delete;

    virtual Json Serialize() const = 0;
    /// Does not count as an edit. Throws BadLevel.
    virtual void Deserialize(const Json& json) = 0;

protected:
    void Update() const {
        if (_onUpdate) {
            _onUpdate();
        }
    }

    /// Stores the value and tells the owner, unless it is the same as before.
    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) {
            Update();
        }
    }

private:
    std::function<void()> _onUpdate;
};

}  // namespace ottra::level
