#pragma once

#include <fmt/core.h>

#include <source_location>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ottra {

/// Reports broken expectations as warnings. It never throws or aborts: the caller goes on with a default.
class Assert {
public:
    /// A format string together with the place where it was written.
    template <class... Args>
    struct Message {
        template <class Text>
        consteval Message(const Text& text, std::source_location caller = std::source_location::current())
            : format(text), where(caller) {}

        fmt::format_string<Args...> format;
        std::source_location where;
    };

    /// Warns unless `condition` holds, and answers it: `if (!Assert::Check(card != nullptr, "...")) return;`
    static bool Check(bool condition, std::string_view message,
                      std::source_location where = std::source_location::current());

    /// The same with a message that is formatted only when it is needed.
    template <class First, class... Rest>
    static bool Check(bool condition, Message<std::type_identity_t<First>, std::type_identity_t<Rest>...> message,
                      First&& first, Rest&&... rest) {
        if (!condition) {
            Report(fmt::format(message.format, std::forward<First>(first), std::forward<Rest>(rest)...), message.where);
        }
        return condition;
    }

private:
    static void Report(std::string_view message, const std::source_location& where);
};

}  // namespace ottra
