#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace ottra::game {

/// Holds the level's model still while a view plays an animation. The model steps only while no id is held.
///
/// An id is either held or free: locking it twice holds it once, and one `Unlock` frees it. So every holder uses an
/// id of its own ("CardController", "CardQuestItem", "GameInventoryManager", "BOMB").
class IModelLocker {
public:
    virtual ~IModelLocker() = default;

    virtual void Lock(std::string_view id) = 0;
    /// An id that is not held is ignored.
    virtual void Unlock(std::string_view id) = 0;
    /// True while at least one id is held.
    virtual bool IsLock() const = 0;
};

/// The model lock as a set of ids.
class ModelLocker final : public IModelLocker {
public:
    void Lock(std::string_view id) override;
    void Unlock(std::string_view id) override;
    bool IsLock() const override { return !_locks.empty(); }

private:
    std::unordered_set<std::string> _locks;
};

}  // namespace ottra::game
