#include <cstdlib>

#include "netmessage/Msg.h"

using namespace ottra;

/// Any bytes either fail the read, or give a message that prints, converts and survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Msg<>> message = Msg<>::CreateBaseMessage({data, size});
    if (!message) {
        return 0;
    }
    message->ToString();
    for (const auto& [key, value] : *message) {
        value.ToByte();
        value.ToLong();
        value.ToFloat();
    }

    const Bytes written = message->ToByteArray();
    const std::optional<Msg<>> reread = Msg<>::CreateBaseMessage(written);
    if (!reread || reread->ToByteArray() != written) {
        std::abort();
    }
    return 0;
}
