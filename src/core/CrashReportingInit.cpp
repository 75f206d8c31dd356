/*
 * Creates one long-lived object that listens to the log and notes each fault in the "crashes"
 * record. `OnStart` makes it only if none exists yet, so later starts add no second listener and
 * no fault is noted twice.
 */
#include "core/CrashReportingInit.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "platform/Platform.h"

namespace ottra {
namespace {

/// Lives outside the root that a restart tears down.
class CrashReporter final : public SceneSingleton<CrashReporter> {
    // Subscribing here, on waking, means faults are noted from the moment the component is added.
    // Entries of other levels are passed over.
    void OnWakeAsInstance() override {
        Engine::Get().Scenes().KeepAcrossLoads(Object());
        Log::OnEntry().Subscribe(this, [](eLogLevel level, std::string_view text) {
            if (level == eLogLevel::FAULT) {
                platform::Current().recorder.Note("crashes", "fault", {{"text", std::string(text)}});
            }
        });
    }
};

}  // namespace

bool CrashReportingInit::IsInitSuccess() {
    return static_cast<bool>(CrashReporter::Inst());
}

void CrashReportingInit::OnStart() {
    if (!IsInitSuccess()) {
        SceneObject::Create("CrashReporter").AddComponent<CrashReporter>();
    }
}

}  // namespace ottra
