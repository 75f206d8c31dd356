/*
 * Shows the last fatal error when the error scene starts, and offers a restart through the popup
 * or the scene's own button.
 */
#include "app/error/ErrorScene.h"

#include "base/Assert.h"
#include "core/Error.h"
#include "core/loading/Loading.h"
#include "engine/schema/Schema.h"
#include "windows/system/NoticeWindows.h"

namespace ottra::app {

void ErrorSceneInitializer::OnStart() {
    const auto error = ErrorContext::Inst().LastError();
    // Without a stored error no popup is opened.
    if (!Assert::Check(error != nullptr, "Not found error")) {
        return;
    }
    windows::ErrorWindow::Create(error->DisplayText(), Loading::ReloadGame);
    // The error's own action runs after its popup has been created.
    error->Exec();
}

void ReloadButton::Describe(Schema<ReloadButton>& schema) {
    schema.Handler("OnReloadClick", &ReloadButton::OnReloadClick);
}

void ReloadButton::OnReloadClick() {
    Loading::ReloadGame();
}

}  // namespace ottra::app
