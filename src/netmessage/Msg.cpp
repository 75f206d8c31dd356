/*
 * Holds the parts of `Arr` that need no template: reading from bytes, range-checked access and the
 * text form, which recurses through `Val::ToString`.
 */
#include "netmessage/Msg.h"

namespace ottra {

Arr::Arr(ByteView bytes, std::size_t offset, std::size_t& readBytes) : Arr() {
    readBytes = MessageCodec::Read(bytes, offset, *_elements);
}

const Val* Arr::GetNetValue(int index) const {
    return index >= 0 && index < GetCount() ? &(*_elements)[static_cast<std::size_t>(index)] : nullptr;
}

std::string Arr::ToString() const {
    std::string text = "[";
    const char* separator = "";
    for (const Val& value : *this) {
        // `exchange` gives the empty separator for the first value and a comma for each later one.
        text += std::exchange(separator, ",") + value.ToString();
    }
    return text + "]";
}

void Arr::ReportMissing(int /*index*/) {
    Assert::Check(false, "IGetInt Incorrect range");
}

}  // namespace ottra
