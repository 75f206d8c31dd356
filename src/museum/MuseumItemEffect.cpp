/*
 * Turns an effect code and an exhibit's row into an object that grants and describes the effect.
 * The factory looks the code up in a fixed table, whose makers build one of the classes here.
 * Applying an effect passes the buying transaction on to the harvest, the coins or the goods,
 * while two of the classes write nothing and only supply a text. Each effect reaches its managers
 * by injection, so a maker needs no more than the row.
 */
#include "museum/MuseumItemEffect.h"

#include <array>
#include <functional>
#include <utility>

#include "base/Text.h"
#include "core/DI.h"
#include "profile/IHarvestingManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "ui/strings/StringManager.h"

namespace ottra::museum {
namespace {

using Effect = MuseumManager::MuseumItemEffect;

/// The text of `stringId` with "[n]" and "[n1]" replaced by numbers.
std::string Described(std::string_view stringId, std::optional<int> n = {}, std::optional<int> n1 = {}) {
    std::string text = GetString(stringId);
    // The closing bracket is part of the pattern, so replacing "[n]" leaves "[n1]" untouched. A
    // number that is not given leaves its placeholder in the text.
    if (n) {
        text = ReplaceAll(text, "[n]", std::to_string(*n));
    }
    if (n1) {
        text = ReplaceAll(text, "[n1]", std::to_string(*n1));
    }
    return text;
}

/// Switches the visitors' harvest on, ready at once. Once it is on, buying another such exhibit changes nothing.
class HarvestEnable final : public Effect {
public:
    using Effect::Effect;

private:
    void DoApply(const IProfileWritable& profile) override {
        // SetEnable moves the start back by a whole period, so calling it again would make a
        // harvest that is still being waited for ready at once.
        if (!_harvest->Enable()) {
            _harvest->GetWritable(profile)->SetEnable();
        }
    }
    std::string GetDescription() const override { return Described("MUSEUM_EFFECT_ALLOWS_COLLECT"); }

    DIVar<profile::IHarvestingManager> _harvest;
};

/// Only tells the player of the exhibit's visitor bonus.
class HarvestBunusValue final : public Effect {
public:
    using Effect::Effect;

private:
    void DoApply(const IProfileWritable&) override {}
    std::string GetDescription() const override {
        return Described("MUSEUM_EFFECT_VISITOR_BONUS_INC", _item.VisitorBonus());
    }
};

/// For the configured hours, visitors come at the shorter bonus period.
class HarvestBunusTime final : public Effect {
public:
    using Effect::Effect;

private:
    void DoApply(const IProfileWritable& profile) override {
        // The bonus runs from the moment of purchase. Bought while another bonus is running, it
        // sets a new end instead of adding to the time left.
        _harvest->GetWritable(profile)->AddBonusTime(_conf->Harvesting().BonusDuration());
    }
    std::string GetDescription() const override {
        const auto& harvesting = _conf->Harvesting();
        // The configuration holds seconds, and the text gets minutes and hours: 1800 and 7200
        // become 30 and 2. Whole division drops remainders.
        return Described("MUSEUM_EFFECT_VISITOR_BONUS", harvesting.BonusTime() / 60, harvesting.BonusDuration() / 3600);
    }

    DIVar<profile::IHarvestingManager> _harvest;
    DIVar<conf::IConf> _conf;
};

// Pays the exhibit's effect value in coins, once, within the transaction that buys it.
class BonusCoins final : public Effect {
public:
    using Effect::Effect;

private:
    void DoApply(const IProfileWritable& profile) override { _coins->CoinsInc(_item.EffectValue(), profile); }
    std::string GetDescription() const override { return Described("MUSEUM_EFFECT_COINS", _item.EffectValue()); }

    DIVar<profile::ICoinsManagerWritable> _coins;
};

/// The hourly bonus is the harvest itself, so there is nothing more to grant.
class HourlyBonus final : public Effect {
public:
    using Effect::Effect;

private:
    void DoApply(const IProfileWritable&) override {}
    std::string GetDescription() const override { return Described("MUSEUM_EFFECT_HOURLY_BONUS"); }
};

using GoodsCounter = IUpdatableValueWritable<int>& (profile::IVirtualGoodsManagerWritable::*)();

/// Adds the exhibit's amount to one of the goods: free rounds, undos, wild cards or wins that pay double.
class GoodsEffect final : public Effect {
public:
    // The text id is kept as a view, so its characters must outlive the effect. The table passes
    // string literals, which last for the whole run.
    GoodsEffect(const conf::IConfMuseumItem& item, GoodsCounter counter, std::string_view stringId)
        : Effect(item), _counter(counter), _stringId(stringId) {}

private:
    void DoApply(const IProfileWritable& profile) override {
        // The writable goods are held in a local so that the counter reference obtained from them
        // stays valid while it is increased.
        auto goods = _goods->GetWritable(profile);
        (goods.*_counter)().Increase(_item.EffectValue());
    }
    std::string GetDescription() const override { return Described(_stringId, _item.EffectValue()); }

    // The method that returns the counter to raise. Choosing it through a pointer lets this one
    // class serve four codes.
    GoodsCounter _counter;
    std::string_view _stringId;
    DIVar<profile::IVirtualGoodsManager> _goods;
};

using Make = std::function<std::shared_ptr<IMuseumItemEffect>(const conf::IConfMuseumItem&)>;

// Makes a maker for an effect class whose constructor takes the row alone.
template <class T>
Make Plain() {
    return [](const conf::IConfMuseumItem& item) { return std::make_shared<T>(item); };
}

// The lambda captures by copy because it is stored in the static table and runs long after this
// call has returned.
Make Goods(GoodsCounter counter, std::string_view stringId) {
    return [=](const conf::IConfMuseumItem& item) { return std::make_shared<GoodsEffect>(item, counter, stringId); };
}

using W = profile::IVirtualGoodsManagerWritable;

// Built on the first call and kept for the run; it holds makers, not effects. Codes are compared
// exactly, letter case included, so each must be spelled as the configuration or
// `MuseumItem::Effects` spells it. The array size has to grow with a new entry, while a size above
// the number of entries would leave elements whose maker is empty and throws when called.
const std::array<std::pair<std::string_view, Make>, 9>& Effects() {
    static const std::array<std::pair<std::string_view, Make>, 9> effects = {{
        {"allows_collect", Plain<HarvestEnable>()},
        {"visitor_bonus_inc", Plain<HarvestBunusValue>()},
        {"Visitor_Bonus", Plain<HarvestBunusTime>()},
        {"Coins", Plain<BonusCoins>()},
        {"Double_Reward", Goods(&W::DoubleCredits, "MUSEUM_EFFECT_DOUBLE_REWARD")},
        {"Free_Rounds", Goods(&W::FreeRounds, "MUSEUM_EFFECT_FREE_ROUNDS")},
        {"Free_Wild_Cards", Goods(&W::FreeWilds, "MUSEUM_EFFECT_FREE_WILD_CARDS")},
        {"Free_Undo", Goods(&W::FreeUndo, "MUSEUM_EFFECT_FREE_UNDO")},
        {"Hourly_Bonus", Plain<HourlyBonus>()},
    }};
    return effects;
}

}  // namespace

// Every match makes a new effect with its own copy of the row, so two views of an exhibit share no
// effect objects.
std::shared_ptr<IMuseumItemEffect> MuseumManager::EffectFactory::GetEffectById(std::string_view code,
                                                                               const conf::IConfMuseumItem& item) {
    for (const auto& [effectCode, make] : Effects()) {
        if (effectCode == code) {
            return make(item);
        }
    }
    return nullptr;
}

bool MuseumManager::EffectFactory::TryGetEffectById(std::string_view code, const conf::IConfMuseumItem& item,
                                                    std::shared_ptr<IMuseumItemEffect>& effect) {
    // The output is overwritten in either case: after a failure it is null, whatever it held
    // before.
    effect = GetEffectById(code, item);
    return effect != nullptr;
}

}  // namespace ottra::museum
