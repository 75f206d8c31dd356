/*
 * Keeps one level state on disk and checks it when it is read back. Save puts a digest before the
 * message bytes and encrypts both; Load undoes these steps in reverse and returns a message only
 * if the digest still matches. Failures are logged and not passed on as exceptions, while a file
 * that cannot be read gives an empty result without a log entry.
 */
#include "game/GameDataSaver.h"

#include <algorithm>

#include "base/Log.h"
#include "core/CheatsDefine.h"
#include "crypto/Aes.h"
#include "crypto/Digest.h"
#include "platform/Platform.h"

namespace ottra::game {

std::string GameDataSaver::Key() {
    return CheatsDefine::LEVEL_STATE_KEY();
}

void GameDataSaver::Save(const Msg<>& msg) {
    const Bytes payload = msg.ToByteArray();
    Bytes plain = Md5(payload);
    plain.insert(plain.end(), payload.begin(), payload.end());
    bool isWritten = false;
    // Two kinds of failure meet here: an exception ends the save at once, while a refused write
    // comes back as false and is logged below.
    try {
        isWritten = platform::Current().files.Write(FILE_NAME, Misc::Crypto::AES::EncryptBinary(plain, Key()));
    } catch (const std::exception& error) {
        Log::Error("Error save file: {}", error.what());
        return;
    }
    if (!isWritten) {
        Log::Error("Error save file");
    }
}

std::optional<Msg<>> GameDataSaver::Load() {
    const std::optional<Bytes> file = platform::Current().files.Read(FILE_NAME);
    if (!file) {
        return std::nullopt;
    }
    Bytes plain;
    try {
        plain = Misc::Crypto::AES::DecryptBinary(*file, Key());
    } catch (const std::exception&) {
        Log::Error("Error. Incorrect decrypt data");
        return std::nullopt;
    }
    // Must precede the subspan and the comparison, which both rely on a full digest. An MD5 digest
    // has 16 bytes, so 10 decrypted bytes stop here, while exactly 16 go on with an empty payload.
    if (plain.size() < MD5_SIZE) {
        Log::Error("Error. Incorrect data len");
        return std::nullopt;
    }
    const ByteView payload = ByteView(plain).subspan(MD5_SIZE);
    const Bytes digest = Md5(payload);
    if (!std::equal(digest.begin(), digest.end(), plain.begin(), plain.begin() + MD5_SIZE)) {
        Log::Error("Error. Incorrect hash len");
        return std::nullopt;
    }
    return Msg<>::CreateBaseMessage(payload);
}

void GameDataSaver::Clear() {
    if (!platform::Current().files.Remove(FILE_NAME)) {
        Log::Error("Error remove file");
    }
}

}  // namespace ottra::game
