#pragma once

#include "base/Json.h"
#include "base/Lifetime.h"
#include "conf/areas/Chapters.h"
#include "conf/areas/Difficulty.h"
#include "conf/areas/Levels.h"
#include "conf/areas/Museum.h"
#include "conf/areas/Purchases.h"
#include "conf/areas/Services.h"
#include "conf/areas/Wheels.h"
#include "conf/table/TableManager.h"

namespace ottra::conf {

/// Every tuning value of the game, by area. The values themselves are in `data/conf/`.
/// Nothing changes after construction, and every reference or pointer handed out lives as long as this does.
class Conf final : public Lifetime {
public:
    /// `document` is the whole of "conf.json". Throws `ConfError` when it is malformed or lacks a table.
    Conf(const Json& document, ABTestProfile groups);
    /// With the A/B groups stored on this device.
    explicit Conf(const Json& document);
    Conf(const Conf&) = delete;
    Conf& operator=(const Conf&) = delete;

    const ConfNimbra& Nimbra() const { return _nimbra; }
    const ConfGlobal& Global() const { return _global; }
    const ConfChapters& Chapters() const { return _chapters; }
    const ConfLevels& Levels() const { return _levels; }
    const ConfBoosts& Boosts() const { return _boosts; }
    const ConfPurchases& Purchases() const { return _purchases; }
    const ConfDifficulty& Difficulty() const { return _difficulty; }
    const ConfNotification& Notifications() const { return _notifications; }
    const ConfDefaultVirtualGoods& DefaultVirtualGoods() const { return _defaultVirtualGoods; }
    const ConfLevelGlobal& LevelGlobal() const { return _levelGlobal; }
    const ConfMuseum& Museum() const { return _museum; }
    const ConfGoldenCards& GoldenCards() const { return _goldenCards; }
    const ConfHarvesting& Harvesting() const { return _harvesting; }
    const ConfAD& AD() const { return _ad; }
    const ConfWheels& Wheels() const { return _wheels; }
    const ConfSharing& Sharing() const { return _sharing; }
    const ConfOffer& Offer() const { return _offer; }
    const ConfNoWayWnd& NoWayWnd() const { return _noWayWnd; }
    const ConfAddCardsDifficulty& AddCardsDifficulty() const { return _addCardsDifficulty; }
    const ConfGameLog& GameLog() const { return _gameLog; }
    const conf::ABTestManager& ABTestManager() const { return _tables.ABTestManager(); }

private:
    TableManager _tables;

    ConfNimbra _nimbra{_tables};
    ConfGlobal _global{_tables};
    ConfChapters _chapters{_tables};
    ConfLevels _levels{_tables};
    ConfBoosts _boosts{_tables};
    ConfPurchases _purchases{_tables};
    ConfDifficulty _difficulty{_tables};
    ConfNotification _notifications{_tables};
    ConfDefaultVirtualGoods _defaultVirtualGoods{_tables};
    ConfLevelGlobal _levelGlobal{_tables};
    ConfMuseum _museum{_tables};
    ConfGoldenCards _goldenCards{_tables};
    ConfHarvesting _harvesting{_tables};
    ConfAD _ad{_tables};
    ConfWheels _wheels{_tables};
    ConfSharing _sharing{_tables};
    ConfOffer _offer{_tables};
    ConfNoWayWnd _noWayWnd{_tables};
    ConfAddCardsDifficulty _addCardsDifficulty{_tables};
    ConfGameLog _gameLog{_tables};
};

using IConf = Conf;

}  // namespace ottra::conf
