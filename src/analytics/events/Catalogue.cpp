/*
 * Turns each event object into a list of named parameters. A list is built anew from the object's
 * fields at each call, so the fields must be filled in before. The keys are plain text beside the
 * fields: renaming a field leaves its key as it was, and changing a key changes what receivers of
 * the list see.
 */
#include "analytics/events/Catalogue.h"

namespace ottra::analytics::events {

std::vector<Param> EventActionStart::Params() const {
    return {{"lvl_num", lvl_num}, {"action_cost", action_cost}, {"metacoins_before_start", metacoins_before_start}};
}

std::vector<Param> EventActionEnd::Params() const {
    // "metagold_delta" is passed on as the event holds it, not worked out from the earned and
    // spent amounts; whoever fills the event must keep the three in step.
    return {{"lvl_num", lvl_num},
            {"result", result},
            {"score", score},
            {"stars", stars},
            {"undo_use_counts", undo_use_counts},
            {"buy_cards_use_counts", buy_cards_use_counts},
            {"wild_use_counts", wild_use_counts},
            {"golden_cards_use_counts", golden_cards_use_counts},
            {"use_boost_cut_counts", use_boost_cut_counts},
            {"use_boost_wind_mill_counts", use_boost_wind_mill_counts},
            {"use_boost_wild_cards_counts", use_boost_wild_cards_counts},
            {"metagold_earn", metagold_earn},
            {"metagold_spend", metagold_spend},
            {"metagold_delta", metagold_delta}};
}

std::vector<Param> EventUseBooster::Params() const {
    return {{"lvl_num", lvl_num}, {"item_type", item_type}};
}

std::vector<Param> EventStreakBonus::Params() const {
    return {{"lvl_num", lvl_num}, {"item_type", item_type}, {"number", number}};
}

std::vector<Param> EventEndCombo::Params() const {
    return {{"lvl_num", lvl_num}, {"combo_num", combo_num}};
}

std::vector<Param> EventBuyBooster::Params() const {
    return {{"lvl_num", lvl_num}, {"item_type", item_type}, {"item_cost", item_cost}, {"number", number}};
}

std::vector<Param> EventBuyCards::Params() const {
    // The same four keys as EventBuyBooster, so the parameter names alone do not tell the two
    // events apart.
    return {{"lvl_num", lvl_num}, {"item_type", item_type}, {"item_cost", item_cost}, {"number", number}};
}

std::vector<Param> EventTurnBack::Params() const {
    return {{"lvl_num", lvl_num}, {"action_cost", action_cost}};
}

std::vector<Param> EventAfPurchase::Params() const {
    // KVAnalytics::EventLine looks for "af_revenue", "af_revenue_usd" and "af_currency" by these
    // exact names; under others it would not copy them to the top level of its line.
    return {{"af_revenue", af_revenue}, {"af_revenue_usd", af_revenue_usd}, {"af_content_id", af_content_id},
            {"af_content", af_content}, {"af_currency", af_currency},       {"af_order_id", af_order_id}};
}

std::vector<Param> EventAfFirstPurchase::Params() const {
    // Has a currency but no revenue keys, so EventLine would add "event_revenue_currency" for
    // these parameters and neither revenue field.
    return {{"af_content_id", af_content_id},
            {"af_content", af_content},
            {"af_currency", af_currency},
            {"af_order_id", af_order_id}};
}

std::vector<Param> EventFortuneWheel::Params() const {
    return {{"lvl_num", lvl_num}, {"item_type", item_type}, {"number", number}};
}

std::vector<Param> EventMuseumBonus::Params() const {
    return {{"number", number}};
}

std::vector<Param> EventBuyMuseumItem::Params() const {
    return {{"item", item}};
}

std::vector<Param> EventShowInterstitial::Params() const {
    // An empty list is a valid answer: the event has nothing to tell beyond having happened.
    return {};
}

std::vector<Param> EventShowRewardVideo::Params() const {
    return {};
}

std::vector<Param> EventGotFocus::Params() const {
    return {};
}

std::vector<Param> EventLostFocus::Params() const {
    return {};
}

std::vector<Param> EventConfigVersion::Params() const {
    return {};
}

std::vector<Param> EventSpendGold::Params() const {
    // The amount goes out as it was set, with no check of its sign or range.
    return {{"spend_category", spend_category}, {"spend_amount", spend_amount}};
}

std::vector<Param> EventFailToTakeBifurcaData::Params() const {
    return {};
}

}  // namespace ottra::analytics::events
