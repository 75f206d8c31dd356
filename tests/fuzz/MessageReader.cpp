#include <cstdlib>

#include "netmessage/Msg.h"

using namespace ottra;

namespace {

void Convert(const Val& value) {
    value.ToByte();
    value.ToLong();
    value.ToFloat();
}

/// What was read must print and come back unchanged from being written and read again.
template <class Structure>
void CheckRoundTrip(const Structure& read, std::optional<Structure> (*parse)(ByteView)) {
    read.ToString();
    const Bytes written = read.ToByteArray();
    const std::optional<Structure> reread = parse(written);
    if (!reread || reread->ToByteArray() != written) {
        std::abort();
    }
}

}  // namespace

/// Any bytes either fail the read, or give a message or an array that converts and survives the round trip.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView bytes(data, size);
    if (const std::optional<Msg<>> message = Msg<>::CreateBaseMessage(bytes)) {
        for (const auto& [key, value] : *message) {
            Convert(value);
        }
        CheckRoundTrip<Msg<>>(*message, &Msg<>::CreateBaseMessage);
    }
    if (const std::optional<Arr> array = Msg<>::CreateArray(bytes)) {
        for (const Val& value : *array) {
            Convert(value);
        }
        CheckRoundTrip<Arr>(*array, &Msg<>::CreateArray);
    }
    return 0;
}
