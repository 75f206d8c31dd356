#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace ottra::datacache {

/// What the file server holds, as lines of "name:Base64 of the file's MD5:version".
class Hashtable {
public:
    /// The line for one file, with its line break.
    static std::string WriteLine(std::string_view fileName, ByteView file, int version);
    /// Warns and gives nothing when any line is malformed or blank. Of two lines for one file the later counts.
    static std::optional<Hashtable> Parse(std::string_view text);

    /// These warn about a file that is not listed.
    std::optional<int> GetVersion(std::string_view fileName) const;
    bool TestHash(std::string_view fileName, ByteView digest) const;

private:
    struct Entry {
        Bytes digest;
        int version;
    };

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace ottra::datacache
