/*
 * Hashes the data first, so the second hash covers 16 bytes plus the key, whatever the data's
 * length.
 */
#include "analytics/client/Signature.h"

#include "crypto/BaseN.h"
#include "crypto/Digest.h"

namespace ottra::kvanalytics {

std::string Sign(ByteView data, ByteView key) {
    Bytes keyed = Md5(data);
    Append(keyed, key);
    return ToBase64(Md5(keyed));
}

}  // namespace ottra::kvanalytics
