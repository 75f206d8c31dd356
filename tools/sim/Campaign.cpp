/*
 * Plays one player's course through the chapters and books the income and spending of each in a
 * tally. `Run` keeps a single `Player` for the whole course and makes a `Walk` for each chapter,
 * which changes the player and that chapter's tally together. A level goes through entry, game and
 * collection until it is won, then through wheel, buildings and exhibits; the chapter is closed
 * after its last level. When the player is stuck or a level is absent, the tallies so far are
 * returned, the unfinished one included.
 */
#include "sim/Campaign.h"

#include <set>
#include <string>

namespace ottra::sim {
namespace {

/// The exhibit that starts the visitors' harvest, as the museum has it.
constexpr std::string_view HARVEST_EXHIBIT = "Museum_01";

/// What the player holds between levels. Goods that wheels give are counted at their expected value, so in fractions.
struct Player {
    double coins = 0;
    int pearls = 0;
    double freeRounds = 0;
    double doubleCredits = 0;
    double freeUndo = 0;
    double freeWilds = 0;
    double freeCards = 0;
    bool isHarvestOn = false;
    int chapter = 1;    ///< The chapter being played.
    int completed = 0;  ///< Levels won.
    std::set<std::string> buildings;
    std::set<std::string> exhibits;
};

// Holds only references, so it must not be used after `Run` adds the next tally: growing the
// vector can move its elements.
class Walk {
public:
    Walk(const conf::Conf& conf, ChapterTally& tally, Player& player) : _conf(conf), _tally(tally), _player(player) {}

    /// Pays `coins`, waiting for harvests while they fall short; false when no harvest can come.
    bool Pay(double coins) {
        // Each pass adds one harvest. With 30 coins, a price of 100 and harvests of 40, two of
        // them bring 110 coins, and 10 remain after paying.
        while (_player.coins < coins) {
            if (!_player.isHarvestOn) {
                _tally.isStuck = true;
                return false;
            }
            const double harvest = HarvestCoins();
            _player.coins += harvest;
            _tally.harvestCoins += harvest;
            ++_tally.harvests;
        }
        _player.coins -= coins;
        return true;
    }

    bool PayEntry(int level) {
        // Fractions won on wheels add up until they make a whole round: 1.5 rounds pay for one
        // entry, and the 0.5 left waits for more.
        if (_player.freeRounds >= 1) {
            _player.freeRounds -= 1;
            ++_tally.freeRounds;
            return true;
        }
        const int cost = _conf.Levels().GetLevel(level).GoldCost();
        _tally.entryCoins += cost;
        return Pay(cost);
    }

    /// A try's coins and, for a win, its stars and pearls; a double reward doubles the coins of either.
    void Collect(const GameResult& game) {
        const int coins = game.isWon ? game.Coins() : game.runCoins;
        _player.coins += coins;
        _tally.playCoins += coins;
        // A try that pays nothing does not use up a credit. With 1.5 credits and 50 coins the
        // player gets 100 and keeps half a credit; the tally books 50 as play and 50 as doubled,
        // so that its sum still matches the purse.
        if (_player.doubleCredits >= 1 && coins >= 1) {
            _player.doubleCredits -= 1;
            _player.coins += coins;
            _tally.doubledCoins += coins;
        }
        if (game.isWon) {
            _player.pearls += game.pearls;
            _tally.pearlsEarned += game.pearls;
            _tally.stars += game.stars;
        }
    }

    void SpinWheelAfter(int level) {
        if (!_conf.Wheels().IsWheelExistAfterLevel(level)) {
            return;
        }
        const conf::ConfWheel& wheel = *_conf.Wheels().GetWheel(level);
        // The weights need not add up to 1, as each is divided by their sum. For sectors weighing
        // 1 and 3, a prize of 200 coins in the second is worth 3 / 4 * 200 = 150. A prize without
        // a count is taken as one piece.
        double weights = 0;
        for (const auto& sector : wheel.Sectors) {
            weights += sector.Probability;
        }
        for (const auto& sector : wheel.Sectors) {
            for (const conf::WheelPrize& prize : sector.Rewards) {
                const double expected = sector.Probability / weights * prize.count.value_or(1);
                switch (prize.kind) {
                    case conf::eWheelReward::COINS:
                        _player.coins += expected;
                        _tally.wheelCoins += expected;
                        break;
                    case conf::eWheelReward::FREE_ROUNDS: _player.freeRounds += expected; break;
                    case conf::eWheelReward::DOUBLE_CREDITS: _player.doubleCredits += expected; break;
                    case conf::eWheelReward::JOKER: _player.freeWilds += expected; break;
                    case conf::eWheelReward::UNDO: _player.freeUndo += expected; break;
                    case conf::eWheelReward::ADD_CARDS: _player.freeCards += expected; break;
                    case conf::eWheelReward::HARVEST: break;  // Harvests come sooner for a while: not counted.
                }
            }
        }
    }

    /// Raises the chapter's buildings in order while the pearls last.
    void Build() {
        for (const conf::ConfBuilding& building : Buildings()) {
            if (_player.buildings.contains(building.Id())) {
                continue;
            }
            // A building that is too dear ends the round instead of being passed over. With 5
            // pearls and costs of 3, 4 and 1, only the first goes up, and the third waits for the
            // second.
            if (building.Cost() > _player.pearls) {
                return;
            }
            _player.pearls -= building.Cost();
            _tally.pearlsOnBuildings += building.Cost();
            _player.buildings.insert(building.Id());
            const int count = building.RewardCount();
            switch (building.RewardType()) {
                case conf::eBuildingReward::Coins:
                    _player.coins += count;
                    _tally.buildingCoins += count;
                    break;
                case conf::eBuildingReward::Free_Rounds: _player.freeRounds += count; break;
                case conf::eBuildingReward::Free_Undo: _player.freeUndo += count; break;
                case conf::eBuildingReward::Free_Wild_Cards: _player.freeWilds += count; break;
            }
        }
    }

    /// Buys the exhibits on show with the pearls that the chapter's buildings still to come leave over.
    void BuyExhibits() {
        // Taken once before the loop, since buying exhibits raises no building. With 10 pearls and
        // 6 reserved, an exhibit for 5 is passed over, while a later one for 4 can still be
        // bought.
        const int reserved = UnbuiltCost();
        for (const conf::ConfMuseumItem& item : _conf.Museum().Items()) {
            // The set grows during the loop, so an exhibit bought here opens those listed after it
            // at once; one listed before it has to wait for the next call.
            const bool isOnShow = _player.completed >= item.Level() &&
                                  (item.DependencyId().empty() || _player.exhibits.contains(item.DependencyId()));
            if (_player.exhibits.contains(item.Id()) || !isOnShow || _player.pearls - item.Cost() < reserved) {
                continue;
            }
            _player.pearls -= item.Cost();
            _tally.pearlsOnMuseum += item.Cost();
            _player.exhibits.insert(item.Id());
            if (item.Id() == HARVEST_EXHIBIT) {
                _player.isHarvestOn = true;
            }
            // An effect that matches none of these names gives nothing, but the exhibit is still
            // paid for and owned.
            const std::string effect = item.EffectId();
            const int amount = item.EffectValue();
            if (effect == "Coins") {
                _player.coins += amount;
                _tally.museumCoins += amount;
            } else if (effect == "Double_Reward") {
                _player.doubleCredits += amount;
            } else if (effect == "Free_Rounds") {
                _player.freeRounds += amount;
            } else if (effect == "Free_Undo") {
                _player.freeUndo += amount;
            } else if (effect == "Free_Wild_Cards") {
                _player.freeWilds += amount;
            }
        }
    }

    /// Buys the pearls that the chapter's last buildings lack, raises them and opens the next chapter, whose close
    /// also starts the harvest.
    bool CloseChapter() {
        const int missing = UnbuiltCost() - _player.pearls;
        if (missing > 0) {
            const conf::ConfNoWayWnd::Exchange exchange = _conf.NoWayWnd().GetChapter(_player.chapter);
            // Rounds up to whole exchanges: 7 missing pearls at 5 an exchange take (7 + 4) / 5 = 2
            // steps, and the coins of both are due.
            const int steps = (missing + exchange.pearls - 1) / exchange.pearls;
            const double price = static_cast<double>(exchange.coins) * steps;
            _tally.pearlCoins += price;
            if (!Pay(price)) {
                return false;
            }
            _player.pearls = UnbuiltCost();  // The game sells just what is missing, whatever the steps round up.
        }
        // Has to run before the chapter number rises, because `Buildings` looks up the chapter
        // being played. After a purchase the pearls match the remaining cost exactly, so every
        // building goes up and none are left.
        Build();
        _player.isHarvestOn = true;
        // From here on the closed chapter counts as passed, so its visitor bonus joins each later
        // harvest.
        ++_player.chapter;
        return true;
    }

private:
    /// Those of the chapter being played; none once the last has closed.
    const std::vector<conf::ConfBuilding>& Buildings() const {
        // Static, so that the reference returned for a chapter that is not found stays valid.
        static const std::vector<conf::ConfBuilding> none;
        const conf::ConfChapter* chapter = _conf.Chapters().GetChapter(_player.chapter);
        return chapter ? chapter->Buildings() : none;
    }

    int UnbuiltCost() const {
        int cost = 0;
        for (const conf::ConfBuilding& building : Buildings()) {
            cost += _player.buildings.contains(building.Id()) ? 0 : building.Cost();
        }
        return cost;
    }

    // The base amount plus the visitor bonus of each chapter before the current one: in chapter 3,
    // those of chapters 1 and 2.
    double HarvestCoins() const {
        int coins = _conf.Harvesting().BaseCoins();
        for (int chapter = 1; chapter < _player.chapter; ++chapter) {
            if (const conf::ConfChapter* passed = _conf.Chapters().GetChapter(chapter)) {
                coins += passed->VisitorBonus();
            }
        }
        return coins;
    }

    const conf::Conf& _conf;
    ChapterTally& _tally;
    Player& _player;
};

// Takes the starting goods from the configuration; the fields not named here keep their defaults,
// so the player begins in chapter 1 with nothing built and no harvest.
Player NewPlayer(const conf::Conf& conf) {
    const conf::ConfDefaultVirtualGoods& goods = conf.DefaultVirtualGoods();
    return {.coins = static_cast<double>(goods.Gold()),
            .pearls = goods.Pearls(),
            .freeRounds = static_cast<double>(goods.FreeRonds()),
            .doubleCredits = static_cast<double>(goods.DoubleCredits()),
            .freeUndo = static_cast<double>(goods.FreeUndo()),
            .freeWilds = static_cast<double>(goods.FreeWilds()),
            .freeCards = static_cast<double>(goods.FreeCards())};
}

}  // namespace

// Keeps a reference to `shipped`, which must outlive the campaign.
Campaign::Campaign(const ShippedData& shipped, SimulationOptions options)
    : _shipped(shipped), _simulation(shipped.Conf(), options) {}

std::vector<ChapterTally> Campaign::Run() const {
    const conf::Conf& conf = *_shipped.Conf();
    Player player = NewPlayer(conf);
    std::vector<ChapterTally> tallies;
    for (int chapterId = 1; chapterId <= conf.Chapters().ChaptersCount(); ++chapterId) {
        const conf::ConfChapter* chapter = conf.Chapters().GetChapter(chapterId);
        // Added before any level is played, so that the early returns below still report this
        // chapter.
        ChapterTally& tally = tallies.emplace_back(ChapterTally{.chapter = chapterId});
        Walk walk(conf, tally, player);
        for (int number = chapter->LevelStart(); number <= chapter->LevelEnd(); ++number) {
            const auto level = _shipped.Level(number);
            if (!level) {
                return tallies;
            }
            ++tally.levels;
            bool isWon = false;
            // The number of the try goes into both the karma and the seed, so a retry is dealt
            // anew, yet comes out the same in each run with these options.
            for (int attempt = 0; !isWon && attempt < MAX_TRIES; ++attempt) {
                if (!walk.PayEntry(number)) {
                    return tallies;
                }
                const GameResult game = _simulation.PlayOnce(*level, attempt, _simulation.SeedOf(number, attempt));
                ++tally.tries;
                tally.firstTryWins += attempt == 0 && game.isWon ? 1 : 0;
                walk.Collect(game);
                isWon = game.isWon;
            }
            if (!isWon) {
                tally.isStuck = true;
                return tallies;
            }
            // Must come before `BuyExhibits`, which compares this count with the level an exhibit
            // asks for.
            ++player.completed;
            walk.SpinWheelAfter(number);
            walk.Build();
            walk.BuyExhibits();
            // Set after each win, so a chapter that breaks off keeps the balance of its last won
            // level.
            tally.coinsAtEnd = player.coins;
        }
        if (!walk.CloseChapter()) {
            return tallies;
        }
        // The player is in the next chapter by now, so the reserve is for that chapter's
        // buildings, while the purchases are booked in the tally of the one just closed.
        walk.BuyExhibits();
        tally.coinsAtEnd = player.coins;
    }
    return tallies;
}

}  // namespace ottra::sim
