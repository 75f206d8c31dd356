#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "conf/areas/Chapters.h"
#include "engine/scene/Component.h"
#include "museum/IMuseumManager.h"
#include "windows/CounterLockers.h"

namespace ottra {
class AnimatedCounter;
class CanvasGroup;
class Image;
class Label;
}  // namespace ottra

namespace ottra::windows {

/// What one or more newly built buildings hand out. The opener grants it.
class GetMapPrizeWindow final : public Component {
public:
    /// The sums of the buildings' rewards by kind, in the order wild cards, undos, free rounds, coins.
    struct sSums {
        int wildCards = 0;
        int undo = 0;
        int freeRounds = 0;
        int coins = 0;
    };

    static void Describe(Schema<GetMapPrizeWindow>& schema);
    static void Create(const conf::ConfBuilding& building, std::function<void()> clbk);
    static void Create(std::vector<const conf::ConfBuilding*> buildings, std::function<void()> clbk);
    static sSums Sum(const std::vector<const conf::ConfBuilding*>& buildings);

    void OnOkClick();

private:
    void Init(std::vector<const conf::ConfBuilding*> buildings, std::function<void()> clbk);

    Ref<SceneObject> _wildCards;
    Ref<Label> _wildCardsText;
    Ref<SceneObject> _undo;
    Ref<Label> _undoText;
    Ref<SceneObject> _freeRounds;
    Ref<Label> _freeRoundsText;
    Ref<SceneObject> _coins;
    Ref<Label> _coinsText;
    std::function<void()> _clbk;
};

/// What a museum item bought just now does.
class GetMuseumPrizeWindow final : public Component {
public:
    static void Describe(Schema<GetMuseumPrizeWindow>& schema);
    static void Create(std::shared_ptr<museum::IMuseumItem> item, std::function<void()> clbk);
    /// The popup's text for the item.
    static std::string Text(const museum::IMuseumItem& item);

    void OnOkClick();

private:
    void Init(std::shared_ptr<museum::IMuseumItem> item, std::function<void()> clbk);

    Ref<Label> _text;
    /// Shows the bought exhibit's own picture in place of the layout's emblem.
    Ref<Image> _icon;
    std::function<void()> _clbk;
};

/// A museum room that has just opened.
class NewRoomWindow final : public Component {
public:
    static void Describe(Schema<NewRoomWindow>& schema);
    static void Create(int roomId, std::function<void()> clbk);

    void OnOkClick();

private:
    void Init(int roomId, std::function<void()> clbk);

    Ref<Image> _icon;
    Ref<Label> _roomNumber;
    Ref<Label> _roomName;
    std::function<void()> _clbk;
};

/// The visitors' coins, ready to collect; a subscriber sees them doubled.
class NewHarvestWindow final : public Component {
public:
    enum class eResult { CLOSE, OK };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("CLOSE", "OK"); }
    using dOnClose = std::function<void(eResult)>;

    static void Describe(Schema<NewHarvestWindow>& schema);
    static void Create(dOnClose onClose);

    void OnClickMe();
    void OnCloseClick();

private:
    void Init(dOnClose onClose);
    Routine Double(int coins);

    Ref<CanvasGroup> _vipPanel;
    Ref<AnimatedCounter> _counter;
    Ref<Label> _value;
    dOnClose _onClose;
};

/// The chapter's levels are done but buildings are missing: pay them with pearls or with coins.
class NoWayWindow final : public Component {
public:
    enum class eResult { USE_PEARLS, USE_COINS, CANCEL };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("USE_PEARLS", "USE_COINS", "CANCEL"); }

    static void Describe(Schema<NoWayWindow>& schema);
    static void Create(int pearls, int coins, std::function<void(eResult)> clbk);
    /// The second state tells that the pearls do not reach and offers coins again.
    static void Create(int pearls, int coins, std::function<void(eResult)> clbk, bool isFirstState);

    void OnPearlsBuyClick();
    void OnCoinsBuyClick();
    void OnCancelClick();

private:
    void Init(int pearls, int coins, std::function<void(eResult)> clbk, bool isFirstState);
    void CloseUpOverCoins();

    Ref<SceneObject> _firstPanel;
    Ref<SceneObject> _secondPanel;
    Ref<Label> _pealrsText;
    std::vector<Ref<Label>> _coinsText;
    Ref<SceneObject> _panel;         ///< The parchment, shortened when no coins are owed.
    Ref<SceneObject> _pearlsButton;  ///< Takes the coins button's place when no coins are owed.
    /// Both counters stand above the popup. The key names the state, so that the first popup, closing as the second
    /// opens, pops only its own.
    std::optional<CounterLockers> _counters;
    int _pearls = 0;
    int _coins = 0;
    bool _isFirstState = true;
    bool _isAnswered = false;
    std::function<void(eResult)> _clbk;
};

/// A chapter closed; the hourly bonus flies from the popup to its button.
class ChapterCompleteWindow final : public Component {
public:
    using dClbk = std::function<void(const Transform& hourlyBonus)>;

    static void Describe(Schema<ChapterCompleteWindow>& schema);
    static void Create(int chapterId, dClbk clbk);

    void OnClickMe();

private:
    void Init(int chapterId, dClbk clbk);

    Ref<Label> _text1;
    Ref<Label> _text2;
    Ref<Image> _hourlyBonusImg;
    bool _isAnswered = false;
    dClbk _clbk;
};

/// A new chapter of the story.
class NewEpisodeWindow final : public Component {
public:
    static void Describe(Schema<NewEpisodeWindow>& schema);
    static void Create(int chapter, std::function<void()> clbk);

    void OnOkClick();

private:
    void Init(int chapter, std::function<void()> clbk);

    Ref<Image> _icon;
    Ref<Label> _episodeNumber;
    Ref<Label> _episodeName;
    std::function<void()> _clbk;
};

/// A new museum item to look at.
class NewItemWindow final : public Component {
public:
    enum class eResult { CLOSE, LOOK };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("CLOSE", "LOOK"); }

    static void Describe(Schema<NewItemWindow>& schema);
    static void Create(std::function<void(eResult)> onComplete);

    void OnCloseClick();
    void OnLookClick();

private:
    void Init(std::function<void(eResult)> onComplete);

    std::function<void(eResult)> _onComplete;
};

/// Pearls are missing for an exhibit; OK sends the player off to earn them.
class MuseumNeedPearlsWindow final : public Component {
public:
    enum class eResult { OK, CANCEL };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("OK", "CANCEL"); }

    static void Describe(Schema<MuseumNeedPearlsWindow>& schema);
    /// `amount` is accepted and not shown.
    static void Create(int amount, std::function<void(eResult)> clbk);

    void OnOkClick();
    void OnCancelClick();

private:
    void Init(std::function<void(eResult)> clbk) { _clbk = std::move(clbk); }

    std::function<void(eResult)> _clbk;
};

/// The visitors' coins, the older way.
class HarvestWindow final : public Component {
public:
    enum class eResult { COLLECT, CANCEL };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("COLLECT", "CANCEL"); }

    static void Describe(Schema<HarvestWindow>& schema);
    static void Create(int coins, std::function<void(eResult)> clbk);
    /// One space, then the digits in groups of three.
    static std::string CoinsText(int coins);

    void OnCollectClick();
    void OnCancelClick();

private:
    void Init(int coins, std::function<void(eResult)> clbk);

    Ref<Label> _coins;
    std::function<void(eResult)> _clbk;
};

}  // namespace ottra::windows
