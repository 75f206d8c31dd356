#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace ottra::social {

/// One argument of a page function: the operation id and prices go as integers, the rest as text.
using PageArg = std::variant<int, std::string>;
using PageArgs = std::vector<PageArg>;

/// The web page that hosts the game on a social network. The desktop has none: a test connects one that answers
/// through `JSMegaBridge::OKFlashBridge_CallFromFlash`.
class IHostPage {
public:
    virtual ~IHostPage() = default;

    virtual void Call(std::string_view functionName, const PageArgs& args) = 0;
};

/// The game's side of the page: calls go out by function name, answers come back as "operation id,reply".
/// At most one lives; it stays through restarts.
class JSMegaBridge final : public Component {
public:
    static void Describe(Schema<JSMegaBridge>& schema);

    static Ref<JSMegaBridge> Inst() { return m_Inst; }

    /// Notes the call locally and hands it to the page, when one is connected; otherwise nothing answers.
    static void ExternalCall(std::string_view functionName, const PageArgs& args = {});
    static void ExternalCall_forced(std::string_view functionName, const PageArgs& args = {});
    /// Null disconnects.
    static void ConnectPage(std::shared_ptr<IHostPage> page);

    /// The page's messages. The text before the first comma is the operation id in decimal, the rest the reply.
    static void OKFlashBridge_CallFromFlash(std::string_view json_str);
    static void FBFlashBridge_CallFromFlash(std::string_view json_str) { OKFlashBridge_CallFromFlash(json_str); }
    void CaptureAllKeyboardInput(std::string_view isCapture);
    void GameClick() { m_OnGameClick.Raise(); }
    void FullScreenClick();

    static const Event<>& OnGameClick() { return m_OnGameClick; }

private:
    void OnWake() override;
    void OnDestroy() override;

    inline static Ref<JSMegaBridge> m_Inst;
    inline static Event<> m_OnGameClick;
    inline static std::shared_ptr<IHostPage> m_Page;
};

}  // namespace ottra::social
