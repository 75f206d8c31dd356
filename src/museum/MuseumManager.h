/*
 * Answers questions about the museum's rooms and exhibits, and hands out a separate object through
 * which purchases are recorded. Each query for one room asks for the matching full list first and
 * passes it to InRoom, so a rule about what counts as bought, showable or buyable belongs in the
 * version without a room. The manager's own fields are the two injected services and the purchase
 * event; it holds no list of exhibits. Queries are const, while recording needs a writable profile
 * given to GetWritable.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Lifetime.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "museum/IMuseumManager.h"
#include "profile/ProfileManager.h"

namespace ottra::museum {

/// The museum's exhibits, read afresh from the configuration and the profile on every query.
class MuseumManager final : public IMuseumManager, public Lifetime {
public:
    class MuseumItem;
    class MuseumItemEffect;
    class EffectFactory;
    class Writable;

    int RoomsCount() const override;
    int LastOpenRoomId() const override;
    float GetRoomCompleteness(int roomId) const override;
    bool IsRoomComplete(int roomId) const override;

    MuseumItems Items() const override;
    MuseumItems Items(int roomId) const override { return InRoom(Items(), roomId); }
    MuseumItems BoughtItems() const override;
    MuseumItems BoughtItems(int roomId) const override { return InRoom(BoughtItems(), roomId); }
    MuseumItems CanShowItems() const override;
    MuseumItems CanShowItems(int roomId) const override { return InRoom(CanShowItems(), roomId); }
    MuseumItems CanBuyItems() const override;
    MuseumItems CanBuyItems(int roomId) const override { return InRoom(CanBuyItems(), roomId); }
    std::shared_ptr<IMuseumItem> ItemById(std::string_view id) const override;
    std::string GetItemId(const IMuseumItem& item) const override { return item.Id(); }
    bool IsHaveNewItems(int levelId) const override;

    bool IsBought(std::string_view id) const override;
    bool IsFirstWindowShowed() const override;

    // Returns the manager's own event, so a listener that subscribes with its own pointer must
    // unsubscribe with the same pointer before it goes away.
    const Event<const IMuseumItem&>& OnBuyItem() const override { return _onBuyItem; }

    std::unique_ptr<IMuseumManagerWritable> GetWritable(const IProfileWritable& profile) override;

private:
    static MuseumItems InRoom(MuseumItems items, int roomId);
    /// The bought exhibits of a room, and all of them.
    std::pair<int, int> RoomCounts(int roomId) const;

    DIVar<conf::IConf> _conf;
    DIVar<profile::IProfileManager> _profileManager;
    Event<const IMuseumItem&> _onBuyItem;
};

/// The record of purchases within one transaction.
class MuseumManager::Writable final : public IMuseumManagerWritable {
public:
    // The profile comes by value and is moved in, so this object keeps its own IProfileWritable.
    Writable(MuseumManager& parent, IProfileWritable profile) : _parent(parent), _profile(std::move(profile)) {}

    void BuyItem(const IMuseumItem& item) override;
    void BuyItem(std::string id) override;
    void MarkFirstWindowAsShowed() override;

private:
    // A plain reference: the manager must outlive this object.
    MuseumManager& _parent;
    IProfileWritable _profile;
};

}  // namespace ottra::museum
