#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "social/host/FBFlashManager.h"
#include "social/host/JSMegaBridge.h"

namespace ottra::social::test {

/// A hosting page that notes each call, and answers only when the test says so.
struct ScriptedPage final : IHostPage {
    struct Noted {
        std::string function;
        PageArgs args;

        int OperationId() const {
            for (const PageArg& arg : args) {
                if (const int* id = std::get_if<int>(&arg)) {
                    return *id;
                }
            }
            return 0;
        }
        std::string Text(std::size_t index) const { return std::get<std::string>(args.at(index)); }
    };

    void Call(std::string_view function, const PageArgs& args) override {
        calls.push_back({std::string(function), args});
    }

    /// Answers the oldest unanswered call of that function, as the page's message would.
    void Answer(std::string_view function, const std::string& reply) {
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].function == function && !answered[i]) {
                answered[i] = true;
                JSMegaBridge::OKFlashBridge_CallFromFlash(std::to_string(calls[i].OperationId()) + "," + reply);
                return;
            }
        }
        ADD_FAILURE() << "Nobody called " << function;
    }

    std::vector<std::string> Functions() const {
        std::vector<std::string> names;
        for (const auto& call : calls) {
            names.push_back(call.function);
        }
        return names;
    }

    std::vector<Noted> calls;
    std::map<std::size_t, bool> answered;
};

/// Connects a page for the test's length, and brings the process's social layer up through it.
class ConnectedPage {
public:
    ConnectedPage() {
        JSMegaBridge::ConnectPage(page);
        bool isInit = false;
        social->TryToInit([&](bool answer) { isInit = answer; });
        page->Answer("OKFlashBridge_TryToInit", "true");
        EXPECT_TRUE(isInit);
        page->calls.clear();
        page->answered.clear();
    }
    ~ConnectedPage() { JSMegaBridge::ConnectPage(nullptr); }

    std::shared_ptr<ScriptedPage> page = std::make_shared<ScriptedPage>();
    std::shared_ptr<ISocial> social = Social::GetInst();
};

}  // namespace ottra::social::test
