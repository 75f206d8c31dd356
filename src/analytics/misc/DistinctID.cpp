/*
 * Makes the device id on first use, then reuses the stored text, so a changed salt affects only
 * devices with no id stored yet. The CRC is not stored but computed from the id at each launch.
 */
#include "analytics/misc/DistinctID.h"

#include "base/Text.h"
#include "core/CheatsDefine.h"
#include "crypto/Crc.h"
#include "crypto/Digest.h"
#include "platform/Platform.h"

namespace ottra::analytics::misc {

DistinctID& DistinctID::Inst() {
    static DistinctID inst;
    return inst;
}

DistinctID::DistinctID() {
    platform::SettingsStore& store = platform::Current().settings;
    _id = store.GetString(DISTINCT_ID);
    if (_id.empty()) {
        _id =
            ToHex(Md5(AsBytes(ToAscii(platform::Current().device.uniqueId + CheatsDefine::DISTINCT_ID_PRIVATE_KEY()))));
        store.SetString(DISTINCT_ID, _id);
    }
    _userId = Crc32::Calculate(_id, Crc32::START);
}

}  // namespace ottra::analytics::misc
