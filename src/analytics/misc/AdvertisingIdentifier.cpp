#include "analytics/misc/AdvertisingIdentifier.h"

#include "platform/Platform.h"

namespace ottra::analytics::misc {

void AdvertisingIdentifier::OnWakeAsInstance() {
    // The desktop answers at once; an empty answer is no id.
    if (_id.empty()) {
        _id = platform::Current().device.advertisingId;
    }
}

}  // namespace ottra::analytics::misc
