/*
 * Sorts log entries by level while a capture lives, and keeps one program-wide flag for whether
 * faults are expected. Each capture restores the flag it found, so captures have to end in the
 * reverse order of their creation.
 */
#include "support/LogCapture.h"

#include "base/Log.h"

namespace ottra::test {
namespace {

bool areFaultsExpected = false;

}  // namespace

LogCapture::LogCapture(eFaults faults) : _wereFaultsExpected(areFaultsExpected) {
    // An inner capture can't withdraw what an outer one expects.
    areFaultsExpected = areFaultsExpected || faults == eFaults::EXPECTED;
    Log::OnEntry().Subscribe(this, [this](eLogLevel level, std::string_view text) {
        _all.emplace_back(text);
        if (level == eLogLevel::FAULT) {
            _faults.emplace_back(text);
        } else if (level != eLogLevel::INFO) {
            _warnings.emplace_back(text);
        }
    });
}

LogCapture::~LogCapture() {
    areFaultsExpected = _wereFaultsExpected;
}

bool LogCapture::AreFaultsExpected() {
    return areFaultsExpected;
}

}  // namespace ottra::test
