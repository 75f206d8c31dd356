/*
 * Keeps signed event lines in files of the platform's file store and gives back just those whose
 * signature still holds. PushEventToFile signs a line's JSON with the key; TryToReadFile signs the
 * same part again and compares, so the two must agree on the conversion to bytes, the separator
 * and the key.
 */
#include "analytics/client/FileSystem.h"

#include <algorithm>
#include <cstdint>

#include "analytics/client/Signature.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "platform/Platform.h"

namespace ottra::kvanalytics {
namespace {

platform::FileStore& Files() {
    return platform::Current().files;
}

/// The lines of a file, without their ends.
std::vector<std::string_view> Lines(std::string_view text) {
    // The views point into `text`, so the caller must keep that string alive while it uses them.
    // "a\r\nb" gives "a" and "b"; an empty text gives no line.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        // With no line feed left, `end` is the text's size; the clamp keeps the cut within the
        // text and so ends the loop.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

}  // namespace

FileSystem::FileSystem(std::string_view hashPrivateKey) {
    Append(_hashPrivateKey, AsBytes(ToAscii(hashPrivateKey)));
}

std::string FileSystem::FileName(std::string_view name) {
    return std::string(LOG) + std::string(name) + std::string(DAT);
}

std::vector<std::string> FileSystem::GetAllFileNames() const {
    std::vector<std::string> names;
    for (const std::string& file : Files().List()) {
        // Strictly longer, so that "log_.dat", with no name in the middle, is left out.
        if (file.size() > LOG.size() + DAT.size() && file.starts_with(LOG) && file.ends_with(DAT)) {
            names.push_back(file.substr(LOG.size(), file.size() - LOG.size() - DAT.size()));
        }
    }
    // Compared as numbers, since as text "10" would come before "9". Names of equal value fall
    // back to text order.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const auto first = Parse<std::int64_t>(a);
        const auto second = Parse<std::int64_t>(b);
        if (first && second) {
            return *first != *second ? *first < *second : a < b;
        }
        return first.has_value() != second.has_value() ? first.has_value() : a < b;
    });
    return names;
}

void FileSystem::CreateEmptyFile(const std::string& name) {
    (void)Files().Write(FileName(name), {});
}

void FileSystem::PushEventToFile(const std::string& name, const std::string& line) {
    (void)Files().Append(FileName(name), line + "&" + Sign(AsBytes(ToAscii(line)), _hashPrivateKey) + "\r\n");
}

std::optional<Bytes> FileSystem::TryToReadFile(const std::string& name) const {
    const std::optional<std::string> text = Files().ReadText(FileName(name));
    if (!text) {
        return std::nullopt;
    }
    Bytes data;
    for (const std::string_view line : Lines(*text)) {
        // The last "&" is the separator: the JSON may contain one itself, Base64 text cannot.
        const std::size_t cut = line.rfind('&');
        if (cut == std::string_view::npos) {
            continue;
        }
        const std::string_view json = line.substr(0, cut);
        // A line that was cut short or altered is skipped alone; the lines after it are still
        // read.
        if (line.substr(cut + 1) != Sign(AsBytes(ToAscii(json)), _hashPrivateKey)) {
            continue;
        }
        Append(data, AsBytes(json));
        data.push_back(static_cast<std::uint8_t>('\n'));
    }
    return data;
}

std::optional<int> FileSystem::GetFileLinesCount(const std::string& name) const {
    const std::optional<std::string> text = Files().ReadText(FileName(name));
    if (!text) {
        return std::nullopt;
    }
    // Counts every line, also those that TryToReadFile would skip.
    return static_cast<int>(Lines(*text).size());
}

void FileSystem::RemoveFile(const std::string& name) {
    Files().Remove(FileName(name));
}

}  // namespace ottra::kvanalytics
