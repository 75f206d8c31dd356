/*
 * Checks a configuration document and gathers its problems instead of stopping at the first. `Run`
 * builds a `Conf` with a default A/B profile and reads through its areas, then repeats this for
 * the A/B groups as long as no problem has turned up. Problems arrive in two ways: as log entries,
 * through a subscription, and as `ConfError`s, caught in `At`. Both fall back on `_place`, the
 * place that `At` sets for the running check, so a check belongs inside an `At` that names its
 * table.
 */
#include "conf/ConfAudit.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "base/Lifetime.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "conf/Conf.h"

namespace ottra::conf {

namespace {

/// A warning about one row ends in "table: levels, row: 4", perhaps with the column in between.
std::optional<ConfPlace> PlaceNamedIn(std::string_view warning) {
    // Takes what follows the last such label, up to a comma or closing bracket: "(table: levels,
    // row: 4)" gives "levels" and "4". Searching from the back skips the same words earlier in the
    // message. A missing label gives an empty string, which then fails to parse as a row.
    const auto wordAfter = [warning](std::string_view label) {
        const std::size_t start = warning.rfind(label);
        const std::string_view rest = start == std::string_view::npos ? "" : warning.substr(start + label.size());
        return std::string(rest.substr(0, rest.find_first_of(",)")));
    };
    const auto row = Parse<int>(wordAfter("row: "));
    // Without a row of 0 or more the warning counts as naming no place, even if it names a table.
    return row && *row >= 0 ? std::optional(ConfPlace{wordAfter("table: "), row}) : std::nullopt;
}

// Serves a single `Run`, which moves the collected problems out at its end.
class Auditor final : public Lifetime {
public:
    Auditor() {
        // An entry of any level counts as a problem, information too, and muting the log's output
        // hides none of them.
        Log::OnEntry().Subscribe(this, [this](eLogLevel, std::string_view text) {
            _problems.push_back({PlaceNamedIn(text).value_or(_place), std::string(text)});
        });
    }

    std::vector<ConfProblem> Run(const Json& document) {
        std::vector<ABTest> tests;
        // Building the `Conf` inside `At` turns a `ConfError` from its constructor into a problem
        // without a table. `tests` then stays empty, and no group is tried.
        At({}, [&] {
            const Conf conf(document, {});
            // Kept outside the block, because `conf` is gone when the block ends and the loops
            // below still need the tests.
            tests = conf.ABTestManager().Tests();
            Audit(conf);
        });
        for (const ABTest& test : tests) {
            for (const ABTestGroup& group : test.Groups()) {
                // Stops at the first group with problems, and skips the groups if the default
                // profile had some; a fault in shared values would otherwise be listed again for
                // each group.
                if (_problems.empty()) {
                    AuditGroup(document, test, group);
                }
            }
        }
        return std::move(_problems);
    }

private:
    void AuditGroup(const Json& document, const ABTest& test, const ABTestGroup& group) {
        ABTestProfile profile;
        profile.SetTestGroup(test.Name(), group.Name());
        // Problems met while the `Conf` is being built are booked under the group's name, as no
        // table is being checked yet.
        At({group.Name()}, [&] { Audit(Conf(document, profile)); });
        // Marks the whole list, which is right only because `Run` comes here while the list is
        // empty.
        for (ConfProblem& problem : _problems) {
            problem.text += fmt::format(" (in A/B group {})", group.Name());
        }
    }

    // The parts wrap their checks in `At`, so one failed check doesn't stop the next. A
    // `ConfError` thrown between those blocks reaches the caller's `At` and ends the whole audit.
    void Audit(const Conf& conf) {
        AuditChapters(conf);
        AuditLevelRules(conf);
        AuditEconomy(conf);
        AuditServices(conf);
    }

    void AuditChapters(const Conf& conf) {
        // Shared by all chapters of one audit, since the ids must differ across the map and not
        // just within a chapter.
        std::set<std::string> buildingIds;
        for (int id = 1; id <= conf.Chapters().ChaptersCount(); ++id) {
            // Ids count from 1 and rows from 0, so chapter 3 is booked at row 2.
            At({"chapters", id - 1}, [&] {
                const ConfChapter* chapter = conf.Chapters().GetChapter(id);
                // Has to come before the uses of `chapter` below: on null it throws and leaves the
                // block.
                Require(chapter != nullptr, "chapters must count up from 1");
                Require(chapter->LevelStart() >= 1 && chapter->LevelEnd() >= chapter->LevelStart(),
                        "a chapter needs at least one level");
                Read(*chapter, &ConfChapter::VisitorBonus);
                AuditBuildings(*chapter, buildingIds);
                // Asks for the last level first. If that throws, one problem is booked for the
                // chapter and the loop is skipped, instead of one for each level that can't be
                // had.
                conf.Levels().GetLevel(chapter->LevelEnd());
                for (int levelId = chapter->LevelStart(); levelId <= chapter->LevelEnd(); ++levelId) {
                    AuditLevel(conf, levelId);
                }
            });
            // A block of its own, so that it runs even when the chapter's checks were cut short.
            At({"no_way_wnd"}, [&] { Require(conf.NoWayWnd().GetChapter(id).pearls > 0, "a step must be above 0"); });
        }
    }

    void AuditBuildings(const ConfChapter& chapter, std::set<std::string>& usedIds) {
        EachRow(fmt::format("chapter_{}", chapter.ChapterId()), chapter.Buildings(), [&](const ConfBuilding& building) {
            Read(building, &ConfBuilding::RewardType, &ConfBuilding::RewardCount, &ConfBuilding::Cost);
            Require(usedIds.insert(building.Id()).second, "a building's id must be unique on the whole map");
            const ConfBuilding* dependency = chapter.GetBuilding(building.DependencyId());
            // Comparing addresses compares rows, provided that both buildings lie in the same
            // contiguous list. Demanding an earlier row also rules out circles and a building that
            // depends on itself.
            Require(building.DependencyId().empty() || (dependency != nullptr && dependency < &building),
                    "a dependency must be a building of an earlier row");
        });
    }

    void AuditLevel(const Conf& conf, int levelId) {
        // One block per table, so that a problem is booked under the right name and a failure in
        // one table doesn't skip the others.
        At({"levels", levelId - 1}, [&] {
            using L = ConfLevel;
            const L& level = conf.Levels().GetLevel(levelId);
            Read(level, &L::GoldCost, &L::WildBaseCost, &L::UndoBaseCost, &L::CardsBaseCost, &L::TableGoldStart,
                 &L::TalonGoldStart, &L::TalonGoldStep);
            Require(level.LevelId() == levelId, "levels must count up from 1");
            // Equal factors fail too: 1, 2, 2 is refused.
            Require(level.Star1Coef() < level.Star2Coef() && level.Star2Coef() < level.Star3Coef(),
                    "the star factors must rise");
        });
        At({"boosts", levelId - 1}, [&] {
            for (const auto boost : {model::eBoost::CUT, model::eBoost::WIND_MILL, model::eBoost::WILD_CARDS}) {
                // The cost itself is dropped; the call is made for what it may log or throw.
                conf.Boosts().GetBoostCost(levelId, boost);
            }
        });
        At({"LevelsDifficulty", levelId - 1}, [&] {
            const ConfDifficultyLevel level = conf.Difficulty().GetDifficultyLevel(levelId);
            // Equal ends are allowed and make a range of a single value.
            Require(level.WinKarmaMin <= level.WinKarmaMax && level.LoseKarmaMin <= level.LoseKarmaMax,
                    "a karma range ends below its start");
        });
    }

    void AuditLevelRules(const Conf& conf) {
        using G = ConfLevelGlobal;
        ReadAt("level_global", conf.LevelGlobal(), &G::ComboStartWith, &G::PearlsStartWith, &G::MaxEmptyChains,
               &G::BoostCutRestoreCardsCoef, &G::BoostWindRestoreCardsCoef);

        const auto& wildCards = conf.LevelGlobal().WildCards().Cards();
        // `EachRow` has nothing to run on an empty table and would let it pass in silence.
        At({"wild_card"}, [&] { Require(!wildCards.empty(), "at least one row is needed"); });
        EachRow("wild_card", wildCards,
                [](const ConfWildCard& card) { Read(card, &ConfWildCard::CardsCount, &ConfWildCard::Probability); });

        using C = ConfGoldenCards;
        ReadAt("golden_cards", conf.GoldenCards(), &C::AvailabbleFromLevel, &C::GoldCount, &C::MaxGoldenPerLevel,
               &C::MaxGoldenCardsInStack);
        At({"golden_cards"}, [&] { Require(conf.GoldenCards().LevelsRange() > 0, "levels_range must be above 0"); });

        using A = ConfAddCardsDifficulty;
        ReadAt("AddCardsConf", conf.AddCardsDifficulty(), &A::SuccessChainProbability, &A::SuccessChainIncrement,
               &A::PaySuccessChain, &A::FirstGoldSuccessChain, &A::FirstFreeSuccessChain);
    }

    void AuditEconomy(const Conf& conf) {
        using G = ConfDefaultVirtualGoods;
        ReadAt("default_virtual_goods", conf.DefaultVirtualGoods(), &G::Gold, &G::Pearls, &G::FreeUndo, &G::FreeWilds,
               &G::FreeCards, &G::BoostCut, &G::BoostWindMill, &G::BoostWildCards, &G::FreeRonds, &G::DoubleCredits);

        using I = ConfItem;
        EachRow("purchases", conf.Purchases().Items(), [](const I& item) {
            Read(item, &I::StoreId, &I::TextId, &I::Discount, &I::PriceUsd, &I::UnDiscountPriceUsd);
        });

        using M = ConfMuseumItem;
        EachRow("museum_items", conf.Museum().Items(), [&](const M& item) {
            Read(item, &M::Level, &M::Cost, &M::Room, &M::VisitorBonus, &M::EffectId, &M::EffectValue);
            // An empty id means no dependency. Unlike for buildings, the item may stand in a later
            // row.
            Require(item.DependencyId().empty() || conf.Museum().ItemById(item.DependencyId()) != nullptr,
                    "the dependency is no item");
        });

        using H = ConfHarvesting;
        ReadAt("visitors_bonus_misc", conf.Harvesting(), &H::Time, &H::BonusTime, &H::BonusDuration, &H::BaseCoins);

        using O = ConfOffer;
        // The offer's values are booked under two tables, hence two calls on the same area.
        ReadAt("lantree_offer_global", conf.Offer(), &O::LantreeOpenLevel, &O::LantreeLifeTime_s, &O::LantreeFailCount);
        ReadAt("special_offer_global", conf.Offer(), &O::SpecialOpenLevel, &O::SpecialLifeTime_s, &O::SpecialFailCount,
               &O::SpecialReduceIn_s);

        for (const int id : conf.Wheels().GetAllWheels()) {
            // Each wheel is booked under a table name of its own, made of the prefix and the
            // wheel's id.
            At({fmt::format("{}{}", ConfWheels::PURCHASE_PREFIX, id)}, [&] { conf.Wheels().GetPurchaseWheel(id); });
        }
    }

    void AuditServices(const Conf& conf) {
        using N = ConfNimbra;
        ReadAt("nimbra_auth", conf.Nimbra(), &N::AuthUrl, &N::AuthDataSecurityAesKey, &N::AuthDataSecuritySigPpk);

        using G = ConfGlobal;
        ReadAt("global", conf.Global(), &G::FacebookConnectReward, &G::LevelClearedStandard, &G::LevelClearedDecreased,
               &G::UndoIncChainProbability, &G::PrivacyURL, &G::TermsURL, &G::SubscriptionLevel,
               &G::SubscriptionFrequency, &G::IsCanBuySubscription);

        using R = ConfNotification;
        ReadAt("notif_retention_days", conf.Notifications(), &R::NotifRetantionDays, &R::NotifRetantionTexts,
               &R::NotifHarvestingTexts);

        using A = ConfAD;
        ReadAt("ad_global", conf.AD(), &A::IsActive, &A::FromLevel, &A::StartLevelFrequency, &A::RewardedVideoFromLevel,
               &A::MinutesBetweenRewardVideos, &A::AvailableRewardVideos, &A::RewardVideoCoins);
        // A default date will do, as the answer is dropped and only problems met on the way count.
        At({"ad_ranges_to_show"}, [&] { conf.AD().IsInRange(DateTime()); });

        using S = ConfSharing;
        ReadAt("sharing", conf.Sharing(), &S::ChapterPictureURL, &S::LevelPictureURL, &S::Link, &S::Name);

        using E = ConfGameLogObj;
        EachRow("game_log", conf.GameLog().Log(),
                [](const E& entry) { Read(entry, &E::Id, &E::MinBuildVer, &E::Text, &E::CoinsReward); });
    }

    /// Runs `check`, and books at `place` whatever it logs or throws without naming a place of its own.
    void At(ConfPlace place, const std::function<void()>& check) {
        // Calls nest, as a level's check runs inside its chapter's, so the outer place is kept and
        // put back afterwards.
        const ConfPlace outer = std::exchange(_place, std::move(place));
        try {
            check();
        } catch (const ConfError& error) {
            // Nested calls have put back their places by now, so `_place` is this check's own. The
            // rest of the failed check is lost, but the audit goes on after it.
            _problems.push_back({error.Place().table.empty() ? _place : error.Place(), error.Problem()});
        }
        _place = outer;
    }

    void EachRow(const std::string& table, const auto& rows, const auto& check) {
        for (int i = 0; i < Count(rows); ++i) {
            // A throw ends the checks of this row only; the next row still gets its turn.
            At({table, i}, [&] { check(rows[i]); });
        }
    }

    void ReadAt(const std::string& table, const auto& area, auto... properties) {
        At({table}, [&] { Read(area, properties...); });
    }

    // Calls the getters from left to right for what they log or throw, and drops the values. The
    // first throw skips the getters after it.
    static void Read(const auto& object, auto... properties) { (static_cast<void>((object.*properties)()), ...); }

    // The error names no place, so the enclosing `At` books it at its own. Later lines of the same
    // check may rely on `condition`.
    static void Require(bool condition, std::string_view problem) {
        if (!condition) {
            throw ConfError(problem);
        }
    }

    ConfPlace _place;
    std::vector<ConfProblem> _problems;
};

}  // namespace

std::vector<ConfProblem> AuditConf(const Json& document) {
    return Auditor().Run(document);
}

}  // namespace ottra::conf
