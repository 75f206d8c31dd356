/*
 * Keeps a running pearl total that changes before its event is raised, so a listener can already
 * read the new amount.
 */
#pragma once

#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/managers/IGamePearlManager.h"
#include "profile/managers/IGameProgressManager.h"

namespace ottra::game {

/// Holds the pearls of this level until a win pays them.
class GamePearlManager final : public Component, public IGamePearlManager {
public:
    bool IsActive() const override;
    int PearlAmount() const override { return _pearlAmount; }
    void PearlsInc(int value) override;
    void PearlsDec(int value) override;
    const Event<int>& OnUpdateState() const override { return _onUpdateState; }

private:
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<conf::IConf> _config;
    // No floor is applied at 0, so a decrease must match an earlier increase.
    int _pearlAmount = 0;
    Event<int> _onUpdateState;
};

}  // namespace ottra::game
