/*
 * Defines three catchers with the enums and records they carry, built like the bound ones: a Send
 * method raises a private event and a const accessor exposes it to listeners. The EnumNames
 * overloads give each enum its texts by position. The record structs are plain data with defaults,
 * and the catchers neither check nor keep them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/EnumNames.h"
#include "base/Event.h"

// Catchers of the same kind as the bound ones, for reports of a card game with daily deals, a store without
// subscriptions and a settings page. The start-up binds none of them, and nothing reports to them or listens.

namespace ottra::analytics {

// The order matters twice: it sets the numeric values, and EnumNames below lists its texts in the
// same order.
enum class eGameResult : std::uint8_t { WIN, LOSE, NONE_RESULT };
enum class eGameType : std::uint8_t { REPLAY_DECK, WINNABLE_DECK, NEW_GAME };
enum class ePurchaseFailedReason : std::uint8_t { CANCEL, ERROR };
enum class eGameModeProperty : std::uint8_t {
    DEAL_THREE_CARDS,
    ENABLE_UNDO,
    LEFT_HANDED_MODE,
    VEGAS_SCORING,
    VEGAS_CUMULATIVE
};
enum class ePersonalizationProperty : std::uint8_t { LANG, FRONT, BACK, TABLE };

// The argument is unnamed because its type alone selects the overload. Texts are matched by
// position: "LOSE" stands second, as LOSE has the value 1. An enumerator inserted above without
// its text at the same place would shift the names after it.
constexpr auto EnumNames(eGameResult) {
    return NamesInOrder<eGameResult>("WIN", "LOSE", "NONE_RESULT");
}
constexpr auto EnumNames(eGameType) {
    return NamesInOrder<eGameType>("REPLAY_DECK", "WINNABLE_DECK", "NEW_GAME");
}
constexpr auto EnumNames(ePurchaseFailedReason) {
    return NamesInOrder<ePurchaseFailedReason>("CANCEL", "ERROR");
}
constexpr auto EnumNames(eGameModeProperty) {
    return NamesInOrder<eGameModeProperty>("DEAL_THREE_CARDS", "ENABLE_UNDO", "LEFT_HANDED_MODE", "VEGAS_SCORING",
                                           "VEGAS_CUMULATIVE");
}
constexpr auto EnumNames(ePersonalizationProperty) {
    return NamesInOrder<ePersonalizationProperty>("LANG", "FRONT", "BACK", "TABLE");
}

/// One finished game of that card game.
struct sOldGame {
    // The default is spelled out because a zeroed value would read as WIN.
    eGameResult gameResult = eGameResult::NONE_RESULT;
    int undoUsed = 0;
    int reshafle = 0;
    int hint = 0;
    // Likewise, zero would mean REPLAY_DECK.
    eGameType gameType = eGameType::NEW_GAME;
    bool dailyGame = false;
    // Empty unless set. Nothing in the struct ties it to `dailyGame`, so whoever fills the record
    // must keep the two in agreement.
    std::optional<DateTime> dailyDate;
    int timeAtEnd = 0;  ///< Seconds.
    int moves = 0;
    std::int64_t score = 0;
};

/// A store purchase as that store reported it.
struct sOldPurchase {
    std::string contentId;
    std::string content;
    std::string currency;
    std::string orderId;
};

using dOnGame = Event<const sOldGame&>;
using dOnPurchase = Event<Decimal, const sOldPurchase&>;
using dOnPurchaseFailed = Event<const sOldPurchase&, ePurchaseFailedReason>;
using dOnPurchaseStart = Event<>;
using dOnGameModeChange = Event<eGameModeProperty, bool>;
using dOnPersonalizationChange = Event<ePersonalizationProperty, const std::string&>;

class IAnalyticsGameOldCatcher {
public:
    virtual ~IAnalyticsGameOldCatcher() = default;

    virtual void SendGame(const sOldGame& game);

    const dOnGame& OnGame() const { return _onGame; }

private:
    dOnGame _onGame;
};

// The start, success and failure reports are independent events. No state links a start to its
// outcome, so a listener that wants to pair them has to do so itself.
class IAnalyticsPurchaseOldCatcher {
public:
    virtual ~IAnalyticsPurchaseOldCatcher() = default;

    /// `revenue` in the store's currency.
    virtual void SendPurchase(Decimal revenue, const sOldPurchase& purchase);
    // Has no revenue argument, unlike a completed purchase; the reason takes its place.
    virtual void SendPurchaseFailed(const sOldPurchase& purchase, ePurchaseFailedReason reason);
    virtual void SendOnPurchaseStart();

    const dOnPurchase& OnPurchase() const { return _onPurchase; }
    const dOnPurchaseFailed& OnPurchaseFailed() const { return _onPurchaseFailed; }
    const dOnPurchaseStart& OnPurchaseStart() const { return _onPurchaseStart; }

private:
    dOnPurchase _onPurchase;
    dOnPurchaseFailed _onPurchaseFailed;
    dOnPurchaseStart _onPurchaseStart;
};

class IAnalyticsSettingsCatcher {
public:
    virtual ~IAnalyticsSettingsCatcher() = default;

    // One event serves all five switches: the property says which one changed and the flag gives
    // its new state.
    virtual void SendGameModeChange(eGameModeProperty gameModeProperty, bool isEnable);
    // The meaning of `item` depends on the property, so listeners have to read the two together.
    virtual void SendPersonalizationChange(ePersonalizationProperty personalizationProperty, const std::string& item);
    virtual void SendStatsView();

    const dOnGameModeChange& OnGameModeChange() const { return _onGameModeChange; }
    const dOnPersonalizationChange& OnPersonalizationChange() const { return _onPersonalizationChange; }
    const Event<>& OnStatsView() const { return _onStatsView; }

private:
    dOnGameModeChange _onGameModeChange;
    dOnPersonalizationChange _onPersonalizationChange;
    Event<> _onStatsView;
};

}  // namespace ottra::analytics
