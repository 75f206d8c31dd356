/*
 * Carries calls from the game to the hosting page and replies back, matching the two by operation
 * id. A reply is cut at its first comma and passed to `FBFlashManager`. The page and the click
 * event are static, so calls out work without a live component.
 */
#include "social/host/JSMegaBridge.h"

#include "base/Log.h"
#include "base/Parse.h"
#include "engine/schema/Schema.h"
#include "platform/Platform.h"
#include "social/host/FBFlashManager.h"

namespace ottra::social {

void JSMegaBridge::Describe(Schema<JSMegaBridge>& /*schema*/) {}

void JSMegaBridge::OnWake() {
    if (m_Inst) {
        // A second bridge removes its own object and leaves the first in place.
        Object().Destroy();
        return;
    }
    m_Inst = this;
}

void JSMegaBridge::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the pointer to the surviving bridge.
    if (m_Inst.Get() == this) {
        m_Inst = nullptr;
    }
}

void JSMegaBridge::ExternalCall(std::string_view functionName, const PageArgs& args) {
    platform::Record::Fields fields;
    for (const PageArg& arg : args) {
        fields.emplace_back("", std::visit([](const auto& value) { return fmt::format("{}", value); }, arg));
    }
    platform::Current().recorder.Note("page", functionName, std::move(fields));
    // The local copy keeps the page alive if `Call` leads to `ConnectPage`.
    if (const std::shared_ptr<IHostPage> page = m_Page) {
        page->Call(functionName, args);
    }
}

void JSMegaBridge::ExternalCall_forced(std::string_view functionName, const PageArgs& args) {
    ExternalCall(functionName, args);
}

void JSMegaBridge::ConnectPage(std::shared_ptr<IHostPage> page) {
    m_Page = std::move(page);
}

void JSMegaBridge::OKFlashBridge_CallFromFlash(std::string_view json_str) {
    // "12,a,b" gives operation 12 and the reply "a,b".
    const std::size_t comma = json_str.find(',');
    const std::optional<int> operationId =
        comma == std::string_view::npos ? std::nullopt : Parse<int>(json_str.substr(0, comma));
    if (!operationId) {
        Log::Warning("The page's message has no operation id");
        return;
    }
    FBFlashManager::CallFromFlash(*operationId, std::string(json_str.substr(comma + 1)));
}

void JSMegaBridge::CaptureAllKeyboardInput(std::string_view isCapture) {
    Log::Info("CaptureAllKeyboardInput: {}", isCapture);
}

void JSMegaBridge::FullScreenClick() {
    platform::Current().window.SetFullscreen(true);
}

}  // namespace ottra::social
