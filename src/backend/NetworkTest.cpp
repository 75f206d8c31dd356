/*
 * Builds an authenticator from deployment settings and the device's data as the object wakes, and
 * starts the request facade with it. The same object must also carry the `GameRequests` and JSON
 * loader components, which are fetched from it.
 */
#include "backend/NetworkTest.h"

#include "backend/login/CloudAutenticator.h"
#include "backend/login/DataSecurity.h"
#include "base/Log.h"
#include "platform/Platform.h"

namespace ottra::backend {

void NetworkTest::OnWakeAsInstance() {
    const platform::Deployment& settings = platform::Current().deployment;
    const platform::Device& device = platform::Current().device;
    const std::string server = settings.Text("network_test_server");

    // With no server set the address stays empty, instead of becoming a path without a host.
    CloudAutenticator::Options options{
        .url = server.empty() ? server : server + "/user?method=user_auth&token=" + settings.Text("network_test_token"),
        .gameKey = settings.Text("network_test_game_key"),
        .device = device.model,
        .os = device.operatingSystem,
        .osVersion = device.operatingSystem,
    };
    auto security =
        std::make_shared<DataSecurity>(settings.Text("network_test_aes_key"), settings.Text("network_test_salt"));
    // Turns on the log of messages sent and received; errors go to the log as well.
    Requests()->Init(
        std::make_shared<CloudAutenticator>(std::move(options), GetComponent<IJsonLoader>(), std::move(security)), true,
        [](eClientError /*kind*/, const std::string& message) { Log::Error("{}", message); });
}

}  // namespace ottra::backend
