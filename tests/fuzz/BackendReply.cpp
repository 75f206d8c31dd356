/*
 * Feeds arbitrary bytes to the code that reads what a server sends, where a failure shows as a
 * crash and not as a checked result. The input goes through the reply reader raw, then sealed if
 * it parses as a message, and after that through the decoder and the login reader.
 */
#include <nlohmann/json.hpp>

#include "backend/connection/Frames.h"
#include "backend/events/EventsFactory.h"
#include "backend/login/CloudAutenticator.h"
#include "backend/login/DataSecurity.h"
#include "backend/messages/ServerToClient.h"
#include "base/Log.h"

using namespace ottra;
using namespace ottra::backend;

namespace {

// Sealing and opening share this key; with two different ones the sealed body would be refused
// like a raw one.
constexpr const char* KEY = "key";

void ReadReply(ByteView body) {
    const Reply reply = GetResponse(body, KEY);
    const auto message = reply.content.response ? ServerToClientFactory::Unpack(*reply.content.response) : std::nullopt;
    const auto* inbox = message ? std::get_if<LoadedEvents>(&*message) : nullptr;
    if (!inbox) {
        return;
    }
    EventsFactory factory;
    factory.Register<events::Payment>();
    for (const LoadedEvents::Event& event : inbox->events) {
        if (const std::optional<Msg<>> envelope = Msg<>::CreateBaseMessage(event.data)) {
            factory.Deserialize(*envelope);
        }
    }
}

}  // namespace

/// Takes the bytes as every kind of reply. Chance never gets past the seal, so they are also tried inside a true one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetEnabled(false);
    const ByteView bytes(data, size);

    ReadReply(bytes);
    if (const std::optional<Msg<>> content = Msg<>::CreateBaseMessage(bytes)) {
        // The result byte comes first and stays outside the seal.
        Bytes body{static_cast<std::uint8_t>(eResultTypeServerSide::SUCCESS)};
        Append(body, Seal(*content, KEY));
        ReadReply(body);
    }

    DataSecurity(KEY, KEY).Decode(bytes);
    if (const std::optional<Json> login = ParseJson(AsText(bytes))) {
        CloudAutenticator::ReadReply(*login);
    }
    return 0;
}
