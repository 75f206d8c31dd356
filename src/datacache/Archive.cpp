/*
 * Writes and reads the encrypted data archive. EncryptArchive seals a small header and then the
 * body, each as its own AES message under one key. Reading goes the other way:
 * ReadVersionSignature opens the header alone, and TryDecrypt builds on it, then checks the body's
 * version and MD5 before it hands out the payload.
 */
#include "datacache/Archive.h"

#include <algorithm>
#include <cstddef>

#include "base/Assert.h"
#include "crypto/Aes.h"
#include "crypto/Crc.h"
#include "crypto/Digest.h"

namespace ottra::datacache {

namespace {

using Utilities::Encryption::AES;

// The version's 4 bytes and the CRC's 4, once padded, fill one AES block of 16.
constexpr std::size_t HEADER_SIZE = 16;
constexpr std::size_t VERSION_SIZE = 4;
constexpr std::size_t CRC_SIZE = 4;

Bytes VersionThen(int version, ByteView checksum) {
    Bytes bytes;
    AppendLittleEndian(bytes, version);
    Append(bytes, checksum);
    return bytes;
}

Bytes CrcOf(int version) {
    return Crc32::CalculateBytes(VersionThen(version, {}), Crc32::START);
}

}  // namespace

Bytes EncryptArchive(const Archive& archive, std::string_view key) {
    Bytes body = VersionThen(archive.version, Md5(archive.payload));
    Append(body, archive.payload);

    Bytes file = AES::EncryptBinary(VersionThen(archive.version, CrcOf(archive.version)), key);
    Append(file, AES::EncryptBinary(body, key));
    return file;
}

std::optional<int> ReadVersionSignature(ByteView file, std::string_view key) {
    // A file under 16 bytes is turned away before first(), which needs that many.
    const auto header = file.size() >= HEADER_SIZE ? AES::DecryptBinary(file.first(HEADER_SIZE), key) : std::nullopt;
    if (!Assert::Check(header.has_value(), "Incorrect read version") || header->size() < VERSION_SIZE + CRC_SIZE) {
        return std::nullopt;
    }

    const int version = ReadLittleEndian<int>(*header);
    const bool isIntact = std::ranges::equal(CrcOf(version), ByteView(*header).subspan(VERSION_SIZE, CRC_SIZE));
    return Assert::Check(isIntact, "Incorrect crc") ? std::optional(version) : std::nullopt;
}

std::optional<Archive> TryDecrypt(ByteView file, std::string_view key) {
    const auto version = ReadVersionSignature(file, key);
    if (!version) {
        return std::nullopt;
    }

    // The header check has already shown that the file holds 16 bytes, so this cut is in range.
    const auto body = AES::DecryptBinary(file.subspan(HEADER_SIZE), key);
    if (!Assert::Check(body && body->size() >= VERSION_SIZE + MD5_SIZE, "Incorrect decode data")) {
        return std::nullopt;
    }

    const ByteView digest = ByteView(*body).subspan(VERSION_SIZE, MD5_SIZE);
    const ByteView payload = ByteView(*body).subspan(VERSION_SIZE + MD5_SIZE);
    // The version stands in both messages, so a header cannot pass with the body of another
    // version.
    if (ReadLittleEndian<int>(*body) != *version || !std::ranges::equal(Md5(payload), digest)) {
        return std::nullopt;
    }
    return Archive{*version, Bytes(payload.begin(), payload.end())};
}

}  // namespace ottra::datacache
