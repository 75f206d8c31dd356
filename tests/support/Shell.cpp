/*
 * Runs shell commands on bytes by way of files in a temporary folder, and builds openssl command
 * lines that can be passed to it.
 */
#include "support/Shell.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/FileStore.h"
#include "support/TempFolder.h"

namespace ottra::test {

Bytes Shell(const std::string& command, ByteView input) {
    const TempFolder folder;
    platform::FileStore files(folder.Path());
    EXPECT_TRUE(files.Write(".in", input));
    // The parentheses apply the redirections to the whole command: in "a | b", a reads .in and b
    // writes .out.
    const std::string line = fmt::format("cd '{}' && ({}) <.in >.out", folder.Path().string(), command);
    EXPECT_EQ(std::system(line.c_str()), 0) << command;
    // A failed command fails the test but still returns, with empty bytes if there is no output
    // file.
    return files.Read(".out").value_or(Bytes());
}

std::string OpensslEncrypt(const std::string& passPhrase) {
    // Uses printf because a trailing newline would change the hash, and cut drops the file name
    // that sha256sum appends. The pass phrase stands in single quotes, so it must not contain one.
    return fmt::format("openssl enc -aes-256-cbc -iv {:032} -K $(printf %s '{}' | sha256sum | cut -c1-64)", 0,
                       passPhrase);
}

std::string OpensslDecrypt(const std::string& passPhrase) {
    return OpensslEncrypt(passPhrase) + " -d";
}

}  // namespace ottra::test
