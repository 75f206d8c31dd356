#include "app/error/ErrorScene.h"

#include "base/Assert.h"
#include "core/Error.h"
#include "core/loading/Loading.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"

namespace ottra::app {

void ErrorSceneInitializer::Describe(Schema<ErrorSceneInitializer>& schema) {
    schema.Required("message", &ErrorSceneInitializer::_message);
    schema.Required("panel", &ErrorSceneInitializer::_panel);
}

void ErrorSceneInitializer::OnStart() {
    const auto error = ErrorContext::Inst().LastError();
    _panel->SetActive(error != nullptr);
    if (!Assert::Check(error != nullptr, "Not found error")) {
        return;
    }
    _message->SetText(error->DisplayText());
    error->Exec();
}

void ReloadButton::Describe(Schema<ReloadButton>& schema) {
    schema.Handler("OnReloadClick", &ReloadButton::OnReloadClick);
}

void ReloadButton::OnReloadClick() {
    Loading::ReloadGame();
}

}  // namespace ottra::app
