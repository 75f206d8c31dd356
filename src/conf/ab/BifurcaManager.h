#pragma once

#include <functional>
#include <string>

#include "base/Lifetime.h"

namespace ottra::conf {

/// Fetches the player's A/B groups at start-up and stores them, for `Conf` to read when it is built.
class BifurcaManager final : public Lifetime {
public:
    BifurcaManager();

    /// Whether the player began before there were tests. Such a player takes part in none.
    bool IsOldUser() const;

    /// Calls back once, within five seconds. Groups that come later count from the next start.
    void TryToInit(std::function<void()> clbk);

    /// Whether the player has no groups: none were stored, and none came in time.
    bool IsUserWithoutAnyBifurcaData() const { return _isUserWithoutAnyBifurcaData; }
    bool IsDataReceived() const { return _isDataReceived; }

private:
    void OnInit(bool isSuccess, const std::string& reply);

    bool _isUserWithoutAnyBifurcaData;
    bool _isDataReceived = false;
};

using IBifurcaManager = BifurcaManager;

}  // namespace ottra::conf
