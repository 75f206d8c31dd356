#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>
#include <utility>

#include "base/Event.h"

namespace ottra {

enum class eLogLevel {
    INFO,
    WARNING,
    ERROR,
    FAULT,  ///< A bug: an exception that reached the engine. The game goes on, but a test fails.
};

/// The program's log, on standard error. For the main thread only.
class Log {
public:
    static void Write(eLogLevel level, std::string_view text);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(eLogLevel::INFO, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(eLogLevel::WARNING, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(eLogLevel::ERROR, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Fault(fmt::format_string<Args...> format, Args&&... args) {
        Write(eLogLevel::FAULT, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Switches the printing of warnings and errors on (the default) or off. Faults are always printed.
    static void SetEnabled(bool isEnabled);

    /// Prints everything, information included, whatever `SetEnabled` says.
    static void SetVerbose(bool isVerbose);

    /// Raised for every entry, printed or not.
    static const Event<eLogLevel, std::string_view>& OnEntry();
};

/// Runs `callback`; an exception abandons it and is logged as a fault in `where`. Tells whether it ran to its end.
template <class Callback>
bool RunGuarded(std::string_view where, Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
        return true;
    } catch (const std::exception& exception) {
        Log::Fault("{}: {}", where, exception.what());
        return false;
    }
}

}  // namespace ottra
