#pragma once

#include <string>

#include "base/Bytes.h"

// The machine's own commands, as an independent judge of our file formats.

namespace ottra::test {

/// Feeds `input` to a shell command, run in an empty folder, and gives its output. A failure fails the test.
Bytes Shell(const std::string& command, ByteView input);

/// Commands that encrypt and decrypt with AES-256-CBC, a zero IV and the SHA-256 of the pass phrase as key.
std::string OpensslEncrypt(const std::string& passPhrase);
std::string OpensslDecrypt(const std::string& passPhrase);

}  // namespace ottra::test
