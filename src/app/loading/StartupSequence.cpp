/*
 * Turns a fixed table of steps into the queue of commands that starts the game. The first command
 * applies the run-wide settings, then walks the table in order, builds each row's command with its
 * part of the progress bar and pushes it to the loading manager. A row's place in the table is
 * therefore its place in the start-up.
 */
#include "app/loading/StartupSequence.h"

#include <string>
#include <vector>

#include "analytics/misc/Session.h"
#include "app/loading/AnalyticsCommands.h"
#include "app/loading/CompleteLoading.h"
#include "app/loading/PhoneServiceCommands.h"
#include "app/loading/ServiceCommands.h"
#include "app/loading/SocialCommands.h"
#include "app/loading/WaitingCmd.h"
#include "base/Log.h"
#include "core/CheatsDefine.h"
#include "core/DI.h"
#include "core/RealTimeSystem.h"
#include "core/loading/LoadingManagerBase.h"
#include "platform/Platform.h"
#include "ui/InputLock.h"
#include "ui/buttons/QMButton.h"
#include "ui/strings/StringManager.h"

namespace ottra::app {
namespace {

// One row of the table. `make` is a plain function pointer because every `StartupCmd::Make<T>` has
// the same signature, whatever command type it builds.
struct Step {
    const char* name;
    float weight;  ///< Its share of the bar; 0 moves nothing.
    std::shared_ptr<LoadingCmd> (*make)(LoadingCmd::Part, std::string);
};

/// The start-up, in order. A service that needs starting adds one row.
const std::vector<Step>& Sequence() {
    // Built on the first call and kept for later restarts. It holds factories, not commands, so
    // each start gets fresh command objects. The weights add up to 15: fifteen rows of 1 and eight
    // of 0.
    static const std::vector<Step> steps = {
        {"Init Udid", 0, StartupCmd::Make<LoadingCmd_InitUdid>},
        {"Ads", 1, StartupCmd::Make<LoadingCmd_Ads>},
        {"Fb", 1, StartupCmd::Make<LoadingCmd_SocialSdk>},
        {"Attribution", 0, StartupCmd::Make<LoadingCmd_Attribution>},
        {"DataCacheManager", 1, StartupCmd::Make<LoadingCmd_DataCacheManager>},
        {"Show Version", 1, StartupCmd::Make<LoadingCmd_ShowVersion>},
        {"BifurcaInit", 1, StartupCmd::Make<LoadingCmd_BifurcaInit>},
        {"Config", 1, StartupCmd::Make<LoadingCmd_Config>},
        {"GameRequests", 0, StartupCmd::Make<LoadingCmd_GameRequests>},
        {"Profile", 1, StartupCmd::Make<LoadingCmd_Profile>},
        {"User Profile", 1, StartupCmd::Make<LoadingCmd_UserProfile>},
        {"EventSystem", 0, StartupCmd::Make<LoadingCmd_EventSystem>},
        {"Base Binds", 1, StartupCmd::Make<LoadingCmd_BaseBinds>},
        {"OfferManager", 0, StartupCmd::Make<LoadingCmd_OfferManager>},
        {"Friends", 0, StartupCmd::Make<LoadingCmd_Friends>},
        {"InternalSystems", 1, StartupCmd::Make<LoadingCmd_InternalSystems>},
        {"KVAnalytics", 1, StartupCmd::Make<LoadingCmd_KVAnalytics>},
        {"Analytics", 0, StartupCmd::Make<LoadingCmd_Analytics>},
        {"BifurcaFail", 1, StartupCmd::Make<LoadingCmd_BifurcaFail>},
        {"Local Notifications", 1, StartupCmd::Make<LoadingCmd_LocalNotifications>},
        {"PurchasesStore", 0, StartupCmd::Make<LoadingCmd_PurchasesStore>},
        {"WaitingEnd", 1, StartupCmd::Make<WaitingCmd_end>},
        {"Complete Loading", 1, StartupCmd::Make<LoadingCmd_CompleteLoading>},
    };
    return steps;
}

}  // namespace

void LoadingCmd_firstInit::Exec_w() {
    // A restart comes through here too, so locks left from the run before must not block the new
    // one.
    InputLock::UnLockAll_all();
    platform::Current().window.KeepScreenAwake();
    Log::SetEnabled(CheatsDefine::ENGINE_DEBUG_LOG);
    // Must stay ahead of the queueing, so that it cannot wipe what the queued commands bind, such
    // as the friends manager.
    DI::UnBindAll();
    QMButton::DEFAULT_SOUND = "ButtonClick";
    analytics::misc::Session::Inst()->Init(RealTimeSystemSimple::Inst());
    StringManagerMediator::SwitchLanguages("en");

    // Built now, so that the wait at the end counts from here.
    for (const Step& step : Sequence()) {
        pr_LoadingManager().PushCommand(step.make(LoadingProgress(step.weight), step.name));
    }
    // Comes last, so that the whole sequence is already queued when this command reports itself
    // done.
    CompleteCommand();
}

// Only the first command is handed over here; it has no part of the bar and queues the others
// itself.
void StartFirstInitFromLoadingScene() {
    LoadingManagerBase::Exec(std::make_shared<LoadingCmd_firstInit>());
}

}  // namespace ottra::app
