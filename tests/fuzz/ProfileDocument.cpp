#include <cstdlib>
#include <nlohmann/json.hpp>

#include "backend/CryptoProfile.h"
#include "base/Log.h"
#include "conf/Conf.h"
#include "crypto/Aes.h"
#include "crypto/Digest.h"
#include "datacache/Archive.h"
#include "platform/Platform.h"
#include "profile/ProfileManager.h"

using namespace ottra;

namespace {

std::shared_ptr<const conf::Conf> ShippedConf() {
    const auto text = platform::ReadWholeFile(platform::Current().builtData / datacache::CONF_FILE_NAME);
    return std::make_shared<conf::Conf>(ParseJson(text.value()).value());
}

/// Gives the content a right digest and encrypts it, so that the reader gets as far as looking at it.
Bytes Sealed(ByteView content) {
    Bytes plain = Md5(content);
    Append(plain, content);
    return Misc::Crypto::AES::EncryptBinary(plain, "key");
}

void PlayOn(const profile::IProfileWritable& profile) {
    profile.GameProgress().MoveCurrentLevelToCompleted();
    profile.GameProgress().CompleteCurrentChapterAndOpenNew();
    profile.GameProgress().IncLevelStartCounter();
    profile.Difficulty().IncLevelAttempt(1);
    profile.GoldenCards().Cards();
    profile.Ad().IsRewardVideoAvailable();
    profile.Ad().ShowRewardVideo();
}

}  // namespace

/// Any content either fails to load, or gives a profile that can be played on, saved, and loaded again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::Platform platform;
    static const auto conf = ShippedConf();
    Log::SetEnabled(false);

    bool isOldFormat = false;
    const auto document = backend::CryptoProfile("key", std::nullopt).Deserialize(Sealed({data, size}), isOldFormat);
    const auto loaded = std::make_shared<profile::Profile>(conf);
    if (!document || !loaded->Deserialize(*document)) {
        return 0;
    }
    PlayOn(profile::ProfileTransaction(loaded, [](bool) {}));

    const Json saved = loaded->Serialize();
    profile::Profile reloaded(conf);
    if (!reloaded.Deserialize(saved) || reloaded.Serialize() != saved) {
        std::abort();
    }
    return 0;
}
