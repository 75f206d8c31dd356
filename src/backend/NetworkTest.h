#pragma once

#include "backend/GameRequests.h"
#include "core/SceneSingleton.h"

namespace ottra::backend {

/// A smoke test for developers: points the request facade on its own object at the server of the "network_test_"
/// settings. No shipped scene holds one.
class NetworkTest final : public SceneSingleton<NetworkTest> {
public:
    Ref<IGameRequests> Requests() const { return GetComponent<IGameRequests>(); }

private:
    void OnWakeAsInstance() override;
};

using INetworkTest = NetworkTest;

}  // namespace ottra::backend
