#pragma once

#include <string>
#include <vector>

#include "base/Lifetime.h"

namespace ottra::test {

/// Collects what is logged while it lives. A fault fails the running test unless a capture expects it.
class LogCapture final : public Lifetime {
public:
    enum class eFaults { FAIL_THE_TEST, EXPECTED };

    explicit LogCapture(eFaults faults = eFaults::FAIL_THE_TEST);
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() override;

    static bool AreFaultsExpected();

    const std::vector<std::string>& All() const { return _all; }
    /// Warnings and errors.
    const std::vector<std::string>& Warnings() const { return _warnings; }
    const std::vector<std::string>& Faults() const { return _faults; }

private:
    bool _wereFaultsExpected;
    std::vector<std::string> _all;
    std::vector<std::string> _warnings;
    std::vector<std::string> _faults;
};

}  // namespace ottra::test
