#pragma once

#include <algorithm>
#include <utility>

namespace ottra::backend {

/// The pauses between tries: 1, 2, 4, 8, 16, 30, 30, ... seconds, until something succeeds.
class FailTimeManagement {
public:
    static constexpr float MAX_FAIL_TIMEOUT = 30;

    float FailWaitForNext() { return std::exchange(_nextWait, std::min(2 * _nextWait, MAX_FAIL_TIMEOUT)); }
    void Success() { *this = {}; }

private:
    float _nextWait = 1;
};

}  // namespace ottra::backend
