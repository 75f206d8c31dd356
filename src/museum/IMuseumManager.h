#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "profile/ProfileTransaction.h"

namespace ottra::museum {

using profile::IProfileWritable;

/// One lasting grant of an exhibit. It is applied once, in the transaction that buys the exhibit.
class IMuseumItemEffect {
public:
    virtual ~IMuseumItemEffect() = default;

    virtual void Apply(const IProfileWritable& profile) = 0;
    /// The player's text for it, in the current language.
    virtual std::string Description() const = 0;
};

/// A view of one exhibit, made afresh by each query of the manager. Answers come from the configuration and the live
/// profile at the moment of asking.
class IMuseumItem {
public:
    using EffectList = std::vector<std::shared_ptr<IMuseumItemEffect>>;

    virtual ~IMuseumItem() = default;

    /// "Museum_01" to "Museum_30".
    virtual std::string Id() const = 0;
    /// Built on first use and kept by this view. The main effect, when there is one, is last.
    virtual const EffectList& Effects() const = 0;
    /// The exhibit that must be bought first; null when there is none.
    virtual std::shared_ptr<IMuseumItem> Dependency() const = 0;
    virtual bool IsBought() const = 0;
    /// Not bought yet.
    virtual bool IsCanShow() const = 0;
    virtual bool IsShowAtLevel(int levelId) const = 0;
    /// The number of completed levels that it needs.
    virtual int ShowAtLevel() const = 0;
    /// Enough levels completed, not bought, and its dependency bought.
    virtual bool IsCanBuy() const = 0;
    virtual bool IsCanBuyWithoutDependency() const = 0;
    /// From 1.
    virtual int Room() const = 0;
    /// In pearls.
    virtual int Cost() const = 0;

    /// Views of the same exhibit are equal.
    bool operator==(const IMuseumItem& other) const { return Id() == other.Id(); }
};

using MuseumItems = std::vector<std::shared_ptr<IMuseumItem>>;

/// Records purchases within one save transaction. It neither checks nor charges: the museum screen pays first.
class IMuseumManagerWritable {
public:
    virtual ~IMuseumManagerWritable() = default;

    /// Records the exhibit and raises `OnBuyItem`. The caller then applies its effects.
    virtual void BuyItem(const IMuseumItem& item) = 0;
    /// Records the id alone, without the event.
    virtual void BuyItem(std::string id) = 0;
    virtual void MarkFirstWindowAsShowed() = 0;
};

/// The museum's thirty exhibits in their rooms. A room opens for buying once every room below it is complete.
class IMuseumManager {
public:
    virtual ~IMuseumManager() = default;

    /// The highest room number; 0 without exhibits.
    virtual int RoomsCount() const = 0;
    /// The lowest room with an exhibit not bought yet, else `RoomsCount`.
    virtual int LastOpenRoomId() const = 0;
    /// Bought exhibits of the room over all of its exhibits; 0 for a room without any.
    virtual float GetRoomCompleteness(int roomId) const = 0;
    /// True also for a room without exhibits.
    virtual bool IsRoomComplete(int roomId) const = 0;

    /// In table order.
    virtual MuseumItems Items() const = 0;
    virtual MuseumItems Items(int roomId) const = 0;
    virtual MuseumItems BoughtItems() const = 0;
    virtual MuseumItems BoughtItems(int roomId) const = 0;
    /// Those not bought.
    virtual MuseumItems CanShowItems() const = 0;
    virtual MuseumItems CanShowItems(int roomId) const = 0;
    /// Those that could be bought if their dependency is left aside.
    virtual MuseumItems CanBuyItems() const = 0;
    virtual MuseumItems CanBuyItems(int roomId) const = 0;
    /// Null when there is no such exhibit.
    virtual std::shared_ptr<IMuseumItem> ItemById(std::string_view id) const = 0;
    virtual std::string GetItemId(const IMuseumItem& item) const = 0;
    /// Whether some exhibit needs exactly this many completed levels.
    virtual bool IsHaveNewItems(int levelId) const = 0;

    virtual bool IsBought(std::string_view id) const = 0;
    virtual bool IsFirstWindowShowed() const = 0;

    /// Raised inside the buying transaction, with the exhibit.
    virtual const Event<const IMuseumItem&>& OnBuyItem() const = 0;

    virtual std::unique_ptr<IMuseumManagerWritable> GetWritable(const IProfileWritable& profile) = 0;
};

}  // namespace ottra::museum
