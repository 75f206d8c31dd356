/*
 * Writes and parses the server's file list, then answers questions about versions and digests by
 * file name. Parse is all or nothing: one bad line discards the table, so lookups work on a
 * complete list.
 */
#include "datacache/Hashtable.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "base/Assert.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "crypto/BaseN.h"
#include "crypto/Digest.h"

namespace ottra::datacache {

namespace {

std::vector<std::string> SplitLines(std::string_view text) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.remove_prefix(BYTE_ORDER_MARK.size());
    }

    std::vector<std::string> lines = Split(ReplaceAll(text, "\r\n", "\n"), "\r\n");
    // A closing line break leaves an empty last piece, which Parse would refuse as a line without
    // three fields; just one is dropped.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

}  // namespace

std::string Hashtable::WriteLine(std::string_view fileName, ByteView file, int version) {
    // Base64 has no colon, so the line splits back into three fields as long as the file name has
    // none either.
    return fmt::format("{}:{}:{}\n", fileName, ToBase64(Md5(file)), version);
}

std::optional<Hashtable> Hashtable::Parse(std::string_view text) {
    Hashtable table;
    for (const std::string& line : SplitLines(text)) {
        const std::vector<std::string> fields = Split(line, ":");
        if (!Assert::Check(fields.size() == 3, "Incorect line")) {
            return std::nullopt;
        }

        const auto digest = FromBase64(fields[1]);
        // Qualified, because inside this class plain Parse means Hashtable::Parse.
        const auto version = ottra::Parse<int>(fields[2]);
        if (!Assert::Check(digest.has_value(), "Incorect convert base64") ||
            !Assert::Check(version.has_value(), "Incorect parse version")) {
            return std::nullopt;
        }
        table._entries.insert_or_assign(fields[0], Entry{*digest, *version});
    }
    return table;
}

std::optional<int> Hashtable::GetVersion(std::string_view fileName) const {
    const auto found = _entries.find(fileName);
    if (!Assert::Check(found != _entries.end(), "Not found version for file: {}", fileName)) {
        return std::nullopt;
    }
    return found->second.version;
}

bool Hashtable::TestHash(std::string_view fileName, ByteView digest) const {
    const auto found = _entries.find(fileName);
    // The && keeps found from being read when the file is not listed.
    return Assert::Check(found != _entries.end(), "Not found hash for file: {}", fileName) &&
           std::ranges::equal(found->second.digest, digest);
}

}  // namespace ottra::datacache
