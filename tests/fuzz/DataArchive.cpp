#include <cstdlib>

#include "base/Log.h"
#include "crypto/Aes.h"
#include "crypto/ZipArchive.h"
#include "datacache/Archive.h"
#include "datacache/Hashtable.h"

using namespace ottra;
using namespace ottra::datacache;

namespace {

/// A sound ZIP with bytes overwritten: the input is read as pairs of a position and a value.
Bytes DamagedZip(ByteView edits) {
    const ZipArchive::File files[] = {{CONF_FILE_NAME, Bytes(300, 'x')}, {LevelFileName(1), ToBytes("{}")}};
    static const Bytes sound = ZipArchive::Pack(files);
    Bytes zip = sound;
    for (std::size_t i = 0; i + 1 < edits.size(); i += 2) {
        zip[edits[i] % zip.size()] = edits[i + 1];
    }
    return zip;
}

}  // namespace

/// Tries the input as each thing that a file server sends: the hash table, and the archive's header, body and ZIP.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetEnabled(false);
    const ByteView input(data, size);

    Hashtable::Parse(AsText(input));

    const Bytes encrypted = Misc::Crypto::AES::EncryptBinary(input, "key");
    TryDecrypt(encrypted, "key");
    Bytes file = EncryptArchive({}, "key");
    file.resize(16);
    Append(file, encrypted);
    TryDecrypt(file, "key");

    for (const Bytes& zip : {Bytes(input.begin(), input.end()), DamagedZip(input)}) {
        const auto archive = TryDecrypt(EncryptArchive({7, zip}, "key"), "key");
        if (!archive || archive->payload != zip) {
            std::abort();
        }
        ZipArchive::Extract(archive->payload, CONF_FILE_NAME);
    }
    return 0;
}
