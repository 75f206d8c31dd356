#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "museum/IMuseumManager.h"
#include "museum/IMuseumView.h"
#include "profile/IHarvestingManager.h"
#include "profile/ProfileManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class SpriteRenderer;
}
namespace ottra::game {
class UIPanel;
}

namespace ottra::museum {

class MuseumButtonForMuseum;
class MuseumHarvestingCoinSpawner;
class MuseumSceneBuyBtn;

/// The museum scene's controller: the shown room, buying exhibits, the visitors' harvest and the way back to the map.
class MuseumMediator final : public Component, public IMuseumView {
public:
    class MuseumViewRoutine;

    static constexpr std::string_view LOCK = "MUSEUM";

    static void Describe(Schema<MuseumMediator>& schema);

    Ref<IMuseumSceneItem> GetItem(std::string_view itemId) const override;
    const Event<>& OnMuseumStarted() const override { return _onMuseumStarted; }
    void SetActiveRoom(int roomId, bool animate) override;
    int GetActiveRoom() const override { return _activeRoomId; }

    void OnBuyClick();
    void OnHarvestClick();
    void OnExitClick();
    void OnCheatFinalState();

    /// Pays for the exhibit and grants it, if it can be bought and the pearls reach; else does nothing. Then the
    /// exhibit appears, and after a pause its prize popup opens, followed by the next room if this one is complete.
    void BuyItem(std::shared_ptr<IMuseumItem> item);
    /// Pays out the harvest, if it is ready, with coins from every exhibit of the shown room that has been bought.
    void Harvest();

private:
    static constexpr float FIRST_VISIT_PAUSE = 1.0f;  ///< Seconds before the welcome.
    static constexpr float PRIZE_PAUSE = 3.0f;        ///< Seconds of the exhibit's appearance before its prize.
    static constexpr float PANEL_TIME = 0.3f;         ///< Seconds of the panels' slide under a popup.
    static constexpr float EXIT_FADE = 0.3f;          ///< Seconds.
    static constexpr float HINT_FADE = 0.5f;          ///< Seconds.

    void OnStart() override;
    void OnFrame() override;
    void StartFirstVisit();
    void OnFirstWindowClosed();
    void RefreshItems();
    void ShowHarvestButton();
    bool IsHarvestReady() const;
    void OpenBuyWindow(std::shared_ptr<IMuseumItem> item);
    void OpenNeedPearlsWindow(std::shared_ptr<IMuseumItem> item);
    void OpenPrizeWindow(std::shared_ptr<IMuseumItem> item, int roomBefore);
    void OpenNewRoomWindow(int roomId);
    void OnPrizeClosed(int roomBefore);
    void OnItemClick(IMuseumSceneItem& item);
    int ClampRoom(int roomId) const;

    DIVar<profile::IProfileManager> _profileManager;
    DIVar<profile::IVirtualGoodsManager> _goodsManager;
    DIVar<IMuseumManager> _museumManager;
    DIVar<profile::IHarvestingManager> _harvestManager;
    Ref<MuseumViewRoutine> _museumRoutine;

    Ref<MuseumSceneBuyBtn> _buyBtn;
    Ref<MuseumButtonForMuseum> _harvestBtn;
    Ref<MuseumHarvestingCoinSpawner> _spawnerCoin;
    Ref<SpriteRenderer> _cheatFinalState;
    std::vector<Ref<game::UIPanel>> _panels;

    std::vector<Ref<IMuseumRoom>> _rooms;
    Ref<IMuseumRoom> _activeRoom;
    int _activeRoomId = 0;
    std::vector<std::pair<Ref<IMuseumSceneItem>, std::shared_ptr<IMuseumItem>>> _items;
    bool _lastBusyValue = false;
    bool _showHide = false;
    bool _isLeaving = false;
    Event<> _onMuseumStarted;
    CoroutineInterpolator _timer{this};
};

/// Holds, for the whole run, the popup that the museum opens by itself on its next visit.
class MuseumMediator::MuseumViewRoutine final : public IMuseumViewRoutine, public Lifetime {
public:
    void SetAutoOpenWindow(std::optional<eMuseumOpenWinodow> window) override { _window = window; }

    std::optional<eMuseumOpenWinodow> IsAutoOpen() const { return _window; }
    void Clear() { _window.reset(); }

private:
    std::optional<eMuseumOpenWinodow> _window;
};

}  // namespace ottra::museum
