/*
 * Opens one popup by its name, filled with sample values, and runs the game until it is up. A
 * table maps each name to a function that creates the popup; helpers fetch the configuration, a
 * wheel, a shop item or an exhibit for it. Where the screen lacks a service, some helpers bind
 * one, and that binding stays after the command ends. The window manager and the configuration
 * have to be in place before the table's function runs.
 */
#include "drive/PopupCommand.h"

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "base/Json.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "datacache/Archive.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "engine/scene/Instantiate.h"
#include "platform/Platform.h"
#include "profile/managers/OfferManager.h"
#include "ui/InputLock.h"
#include "ui/strings/StringManager.h"
#include "ui/window/WindowManager.h"
#include "windows/level/FindQuestItemWindow.h"
#include "windows/level/LevelMenuWindow.h"
#include "windows/level/LoseLevelWindow.h"
#include "windows/level/WinLevelWindow.h"
#include "windows/map/MapPopups.h"
#include "windows/museum/MuseumItemBuyWindow.h"
#include "windows/offers/OfferWindows.h"
#include "windows/shopitems/IShopManager.h"
#include "windows/shopwindows/ShopWindows.h"
#include "windows/start/BuyBoostWindow.h"
#include "windows/start/StartLevelWindowSimple.h"
#include "windows/start/StartLevelWindowWithBoosts.h"
#include "windows/story/StorylineWindow.h"
#include "windows/system/GameRulesWindow.h"
#include "windows/system/MenuWindow.h"
#include "windows/system/NoticeWindows.h"
#include "windows/system/ProgressWindows.h"
#include "windows/system/SettingsWindow.h"
#include "windows/system/SocialWindows.h"
#include "windows/wheel/WheelWindows.h"

namespace ottra::drive {
namespace {

using namespace windows;

/// Ignores the answer, whatever it carries.
struct Ignore {
    // Accepts any number and type of arguments, so this one type fits each popup's callback,
    // whatever its signature.
    template <class... Args>
    void operator()(Args&&...) const {}
};

/// A screen without services, such as the workbench, gets the shipped configuration, so that the popups that read
/// it show real values.
const conf::IConf& Configuration() {
    // A configuration that is already bound wins, so a running game keeps its own and the file is
    // not read.
    if (const Ref<conf::IConf> bound = DI::Get<conf::IConf>()) {
        return *bound;
    }
    const std::optional<std::string> text =
        platform::ReadWholeFile(platform::Current().builtData / datacache::CONF_FILE_NAME);
    const std::optional<Json> document = text ? ParseJson(*text) : std::nullopt;
    // A missing file and a text that does not parse both end up here, as each leaves the document
    // empty.
    if (!document) {
        throw DriveError(std::string("The built data has no readable ") + datacache::CONF_FILE_NAME);
    }
    // The local pointer goes away on return, so the reference handed out is good only while the
    // binding holds the object.
    const auto conf = std::make_shared<conf::Conf>(*document);
    DI::Bind<conf::IConf>(conf);
    return *conf;
}

/// The first wheel of the configuration, with the wheel draw bound where the screen has none.
int SampleWheel() {
    const std::vector<int> wheels = Configuration().Wheels().GetAllWheels();
    // Checked before front() below, which is undefined on an empty list.
    if (wheels.empty()) {
        throw DriveError("The configuration has no wheel");
    }
    // Bound only when absent, so that a running game's own wheel manager is not replaced.
    if (!DI::Get<IWheelManager>()) {
        DI::Bind<IWheelManager>(std::make_shared<WheelManager>());
    }
    return wheels.front();
}

/// The configuration's item of that name, with the popups' item lookup bound where the screen has none.
std::shared_ptr<ShopItem> SampleShopItem(std::string_view name) {
    // Some callers drop the returned item and call this just for the binding, which their popup's
    // item lookup needs.
    if (!DI::Get<IShopManager>()) {
        DI::Bind<IShopManager>(std::make_shared<ShopManager>());
    }
    return DI::Get<IShopManager>()->GetShopItem(name);
}

/// The offer popups close at once without the game's offers, which only its start-up binds.
void NeedOffers() {
    if (!DI::Get<profile::IOfferManager>()) {
        throw DriveError("The offer popups need the game's services: open them once the game has started");
    }
    // The item itself is dropped; the call makes sure that the item lookup is bound before an
    // offer popup is created.
    SampleShopItem("lantree_offer");
}

/// The buildings of the first chapter, which hand out several kinds of reward.
std::vector<const conf::ConfBuilding*> SampleBuildings() {
    std::vector<const conf::ConfBuilding*> buildings;
    if (const conf::ConfChapter* chapter = Configuration().Chapters().GetChapter(1)) {
        // Has to stay a reference: the list stores addresses of the configuration's own entries,
        // and the address of a loop copy would dangle. Without a chapter 1 the list comes back
        // empty.
        for (const conf::ConfBuilding& building : chapter->Buildings()) {
            buildings.push_back(&building);
        }
    }
    return buildings;
}

/// An exhibit with one effect, where the screen has no museum.
class SampleExhibit final : public museum::IMuseumItem {
    class Effect final : public museum::IMuseumItemEffect {
    public:
        // Does nothing, so the sample exhibit cannot change a profile.
        void Apply(const museum::IProfileWritable& /*profile*/) override {}
        std::string Description() const override { return "Golden cards pay 170% of their coins."; }
    };

public:
    // Differs from the one id that SampleMuseumItem passes over among the real exhibits.
    std::string Id() const override { return "Museum_07"; }
    const EffectList& Effects() const override { return _effects; }
    std::shared_ptr<IMuseumItem> Dependency() const override { return nullptr; }
    // The state is that of an exhibit already owned: bought, with no dependency, and therefore not
    // for sale in the two buying checks below.
    bool IsBought() const override { return true; }
    bool IsCanShow() const override { return false; }
    bool IsShowAtLevel(int /*levelId*/) const override { return true; }
    int ShowAtLevel() const override { return 12; }
    bool IsCanBuy() const override { return false; }
    bool IsCanBuyWithoutDependency() const override { return false; }
    int Room() const override { return 1; }
    int Cost() const override { return 6; }

private:
    // A member because Effects() returns a reference to it; the list has to live as long as the
    // exhibit.
    EffectList _effects{std::make_shared<Effect>()};
};

/// An exhibit of the museum with an effect of its own.
std::shared_ptr<museum::IMuseumItem> SampleMuseumItem() {
    if (const Ref<museum::IMuseumManager> museum = DI::Get<museum::IMuseumManager>()) {
        for (const auto& item : museum->Items()) {
            // Skips exhibits without effects, as the popup is meant to show one. The first that
            // fits is taken, so the choice follows the museum's order.
            if (item->Id() != "Museum_01" && !item->Effects().empty()) {
                return item;
            }
        }
    }
    // Reached without a museum, and also when the museum has no exhibit that fits, so the result
    // is never null here.
    return std::make_shared<SampleExhibit>();
}

// The samples by popup name. Each key has to equal the name of the window object that its function
// opens, because Popup waits for a top window of that name; a key that differs would make the
// command fail although the popup is up.
const std::map<std::string, std::function<void()>, std::less<>>& Samples() {
    // Built once, on the first call. Building it opens nothing: the helpers inside the functions
    // run only when an entry is called, so one popup's missing data does not hinder the others.
    static const std::map<std::string, std::function<void()>, std::less<>> samples = {
        {"StartLevelWindowSimple",
         [] { StartLevelWindowSimple::Create(7, GetString("WND_SLW_TEXT_1-20"), 300, 0, Ignore{}); }},
        {"StartLevelWindowWithBoosts", [] { StartLevelWindowWithBoosts::Create(24, 900, 1, Ignore{}); }},
        {"BuyBoostWindow", [] { BuyBoostWindow::Create(model::eBoost::WIND_MILL, 1500, Ignore{}); }},
        {"WinLevelWindow", [] { WinLevelWindow::Create(true, 1250, 480, 3, {3, true}, true, Ignore{}); }},
        {"LoseLevelWindow", [] { LoseLevelWindow::Create(620, 0, 2, false, Ignore{}); }},
        {"LevelMenuWindow", [] { LevelMenuWindow::Create(Ignore{}); }},
        {"QuitLevelWindow", [] { QuitLevelWindow::Create(Ignore{}); }},
        {"ConfirmEndLevelWindow", [] { ConfirmEndLevelWindow::Create(4, Ignore{}); }},
        {"BombBlowHintWindow", [] { BombBlowHintWindow::Create(Ignore{}); }},
        {"FindQuestItemWindow", [] { FindQuestItemWindow::Create(model::eQuestItem::ITEM_5, Ignore{}); }},
        {"MenuWindow", [] { MenuWindow::Create(Ignore{}); }},
        {"SettingsWindow", [] { SettingsWindow::Create(Ignore{}); }},
        {"GameRulesWindow", [] { GameRulesWindow::Create(Ignore{}); }},
        {"FacebookConnectWindow", [] { FacebookConnectWindow::Create(Ignore{}); }},
        {"SuccessFBLoginWindow", [] { SuccessFBLoginWindow::Create(Ignore{}); }},
        {"SyncGameWindow", [] { SyncGameWindow::Create({34, 12480, 51, 1234567}, Ignore{}); }},
        {"RestoreProgressWindow", [] { RestoreProgressWindow::Create(12, 30, Ignore{}); }},
        {"ConfirmProgressWindow", [] { ConfirmProgressWindow::Create(true, 30, 12, Ignore{}); }},
        {"ThanksForUpdateWindow",
         [] {
             const auto& log = Configuration().GameLog().Log();
             // An empty log is reported here, since front() below needs at least one entry.
             if (log.empty()) {
                 throw DriveError("The configuration's change log is empty");
             }
             ThanksForUpdateWindow::Create(log.front(), Ignore{});
         }},
        {"ApologizeWindow", [] { ApologizeWindow::Create(500, Ignore{}); }},
        {"ErrorWindow", [] { ErrorWindow::Create(GetString("WND_EW_ERROR_DEVICES_CONFLICT"), Ignore{}); }},
        {"ExitGameWindow", [] { ExitGameWindow::Create(); }},
        {"GDPRWindow", [] { GDPRWindow::Create(Ignore{}); }},
        {"WheelWindow", [] { WheelWindow::Create(SampleWheel(), true, Ignore{}); }},
        {"PurchaseWheelWindow", [] { PurchaseWheelWindow::Create(SampleWheel(), true, Ignore{}); }},
        {"ShopWindow",
         [] {
             // Called for its binding of the item lookup, which has to be there before the window
             // is created; the item is not used.
             SampleShopItem("coins_1");
             ShopWindow::Create(Ignore{});
         }},
        {"GetResourcesWindow", [] { GetResourcesWindow::Create(SampleShopItem("pack_2"), Ignore{}); }},
        {"RewardedVideoWindow", [] { RewardedVideoWindow::Create(150, Ignore{}); }},
        {"OfferWindow",
         [] {
             NeedOffers();
             OfferWindow::Create(Ignore{});
         }},
        {"SpecialOfferWindow",
         [] {
             NeedOffers();
             SpecialOfferWindow::Create(Ignore{});
         }},
        {"SubscribeWindow",
         [] {
             SampleShopItem("subscription_week");
             SubscribeWindow::Create(Ignore{});
         }},
        {"SubscribeSuccessfullWindow", [] { SubscribeSuccessfullWindow::Create(Ignore{}); }},
        {"StorylineWindow", [] { StorylineWindow::Create(Ignore{}); }},
        {"MuseumItemBuyWindow",
         [] {
             // SampleExhibit stands in for a single item, not for the manager, so this popup
             // cannot be shown without the real museum.
             if (!DI::Get<museum::IMuseumManager>()) {
                 throw DriveError("The museum's popup needs the game's services: open it once the game has started");
             }
             MuseumItemBuyWindow::Create(1, nullptr, Ignore{}, Ignore{});
         }},
        {"MuseumNeedPearlsWindow", [] { MuseumNeedPearlsWindow::Create(4, Ignore{}); }},
        {"GetMapPrizeWindow", [] { GetMapPrizeWindow::Create(SampleBuildings(), Ignore{}); }},
        {"GetMuseumPrizeWindow", [] { GetMuseumPrizeWindow::Create(SampleMuseumItem(), Ignore{}); }},
        {"NewRoomWindow", [] { NewRoomWindow::Create(2, Ignore{}); }},
        {"NewHarvestWindow", [] { NewHarvestWindow::Create(Ignore{}); }},
        {"NoWayWindow", [] { NoWayWindow::Create(45, 12500, Ignore{}); }},
        {"ChapterCompleteWindow", [] { ChapterCompleteWindow::Create(1, Ignore{}); }},
        {"NewEpisodeWindow", [] { NewEpisodeWindow::Create(3, Ignore{}); }},
        {"NewItemWindow", [] { NewItemWindow::Create(Ignore{}); }},
        {"HarvestWindow", [] { HarvestWindow::Create(1234567, Ignore{}); }},
    };
    return samples;
}

}  // namespace

void Popup(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const std::string name = arguments.Word();
    // Looked up before anything is created or bound, so an unknown name leaves the screen as it
    // was.
    const auto sample = Samples().find(name);
    if (sample == Samples().end()) {
        throw DriveError("No popup '" + name + "' to open");
    }
    // A screen without a window manager gets one from the kit. This has to precede the sample, and
    // the check further down uses Inst() without testing it for null.
    if (!WindowManager::Inst()) {
        Instantiate("kit/Windows");
    }
    // The result is dropped; the call binds the configuration, so that a popup that reads it finds
    // one.
    Configuration();
    sample->second();
    // Open means that the top window bears the name and the window manager's own lock on the
    // interface is gone. With MenuWindow already up and ShopWindow asked for, this stays false
    // until ShopWindow lies on top. A popup of the same name that was open before would satisfy it
    // too.
    const auto isOpen = [&name] {
        const auto& open = WindowManager::Inst()->OpenWindows();
        return !open.empty() && open.back()->Object().Name() == name && !InputLock::IsGuiLockWith("WindowManager");
    };
    // A popup that closes itself at once, or opens under another name, ends in this failure rather
    // than in a silent success.
    if (!driver.RunUntil(isOpen)) {
        throw DriveError("Popup '" + name + "' did not open");
    }
}

}  // namespace ottra::drive
