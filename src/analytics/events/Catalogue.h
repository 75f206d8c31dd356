/*
 * Pairs each event's fixed name with public fields for the values it carries, if it has any.
 * `WorkerPurchases` shows the intended use: it makes the object, assigns the fields one by one and
 * hands it to `Worker::Send`, which moves it into a shared constant. After that it is reached
 * through `IEvent`, by `EventName` and `Params`. The fields therefore have to be set before the
 * sending. An int starts at 0 and a text empty, so a field left unset cannot be told from a real 0
 * or an empty text.
 */
#pragma once

#include <string>
#include <vector>

#include "analytics/events/Event.h"

// The events that the workers send, one class each, with their values in the order in which they are sent. A value's
// field has the name of its key.

namespace ottra::analytics::events {

struct EventActionStart final : Event {
    EventActionStart() : Event("action_start") {}
    std::vector<Param> Params() const override;
    int lvl_num = 0;
    int action_cost = 0;
    int metacoins_before_start = 0;
};

struct EventActionEnd final : Event {
    EventActionEnd() : Event("action_end") {}
    std::vector<Param> Params() const override;
    int lvl_num = 0;
    int result = 0;
    int score = 0;
    int stars = 0;
    int undo_use_counts = 0;
    int buy_cards_use_counts = 0;
    int wild_use_counts = 0;
    int golden_cards_use_counts = 0;
    int use_boost_cut_counts = 0;
    int use_boost_wind_mill_counts = 0;
    int use_boost_wild_cards_counts = 0;
    // The three metagold fields are independent: nothing in the struct derives `metagold_delta`
    // from the other two, so the sender sets each of them.
    int metagold_earn = 0;
    int metagold_spend = 0;
    int metagold_delta = 0;
};

struct EventUseBooster final : Event {
    EventUseBooster() : Event("use_booster") {}
    std::vector<Param> Params() const override;
    int lvl_num = 0;
    std::string item_type;
};

struct EventStreakBonus final : Event {
    EventStreakBonus() : Event("streak_bonus") {}
    std::vector<Param> Params() const override;
    int lvl_num = 0;
    std::string item_type;
    int number = 0;
};

struct EventEndCombo final : Event {
    EventEndCombo() : Event("end_combo") {}
    std::vector<Param> Params() const override;
    int lvl_num = 0;
    int combo_num = 0;
};

// Has the same fields as `EventBuyCards`; only the event name tells the two apart once they are
// sent.
struct EventBuyBooster final : Event {
    EventBuyBooster() : Event("buy_booster") {}
    std::vector<Param> Params() const override;
    int lvl_num = 0;
    std::string item_type;
    int item_cost = 0;
    int number = 0;
};

struct EventBuyCards final : Event {
    EventBuyCards() : Event("buy_cards") {}
    std::vector<Param> Params() const override;
    int lvl_num = 0;
    std::string item_type;
    int item_cost = 0;
    int number = 0;
};

struct EventTurnBack final : Event {
    EventTurnBack() : Event("turn_back") {}
    std::vector<Param> Params() const override;
    int lvl_num = 0;
    int action_cost = 0;
};

struct EventAfPurchase final : Event {
    EventAfPurchase() : Event("af_purchase") {}
    std::vector<Param> Params() const override;
    // A Decimal becomes text in its `Param`, so 4.99 stays exact until `ParamJson` turns it into a
    // double.
    Decimal af_revenue;
    Decimal af_revenue_usd;
    std::string af_content_id;
    std::string af_content;
    std::string af_currency;
    std::string af_order_id;
};

// Sent after `af_purchase` for the first counted purchase, not in place of it. It has no revenue
// fields, so the amounts of that purchase are found in the `af_purchase` event.
struct EventAfFirstPurchase final : Event {
    EventAfFirstPurchase() : Event("af_firstpurchase") {}
    std::vector<Param> Params() const override;
    std::string af_content_id;
    std::string af_content;
    std::string af_currency;
    std::string af_order_id;
};

struct EventFortuneWheel final : Event {
    EventFortuneWheel() : Event("fortune_wheel") {}
    std::vector<Param> Params() const override;
    int lvl_num = 0;
    std::string item_type;
    int number = 0;
};

struct EventMuseumBonus final : Event {
    EventMuseumBonus() : Event("museum_bonus") {}
    std::vector<Param> Params() const override;
    int number = 0;
};

struct EventBuyMuseumItem final : Event {
    EventBuyMuseumItem() : Event("buy_museum_item") {}
    std::vector<Param> Params() const override;
    std::string item;
};

struct EventShowInterstitial final : Event {
    EventShowInterstitial() : Event("interstitial") {}
    // There are no fields to list, yet the override is required: `IEvent::Params` is pure virtual,
    // and without it the struct could not be instantiated.
    std::vector<Param> Params() const override;
};

struct EventShowRewardVideo final : Event {
    EventShowRewardVideo() : Event("reward_video") {}
    std::vector<Param> Params() const override;
};

struct EventGotFocus final : Event {
    EventGotFocus() : Event("got_focus") {}
    std::vector<Param> Params() const override;
};

struct EventLostFocus final : Event {
    EventLostFocus() : Event("lost_focus") {}
    std::vector<Param> Params() const override;
};

// The common properties that `Worker` puts before an event's values already include a
// `config_version` value, and this struct holds no field of its own.
struct EventConfigVersion final : Event {
    EventConfigVersion() : Event("config_version") {}
    std::vector<Param> Params() const override;
};

struct EventSpendGold final : Event {
    EventSpendGold() : Event("spend_gold") {}
    std::vector<Param> Params() const override;
    std::string spend_category;
    int spend_amount = 0;
};

struct EventFailToTakeBifurcaData final : Event {
    EventFailToTakeBifurcaData() : Event("fail_to_take_bifurca_data") {}
    std::vector<Param> Params() const override;
};

}  // namespace ottra::analytics::events
