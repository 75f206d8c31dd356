/*
 * Lists a folder's XML files once, at construction, and afterwards turns short names into full
 * ones and reads files on demand. The map's keys are the full names, and a value holds text only
 * if Provide gave it. Callers normally pass a name through FullName and hand the result to Read.
 */
#include "engine/schema/DataFolder.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/Platform.h"

namespace ottra {

DataFolder::DataFolder(std::string folder) : _folder(std::move(folder)) {
    const std::filesystem::path root = platform::Current().builtData / _folder;
    std::error_code noSuchFolder;
    // The error code makes a missing folder count as an empty one instead of throwing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, noSuchFolder)) {
        if (entry.path().extension() == ".xml") {
            // Only enters the key, with no text: "menu/Main.xml" becomes "menu/Main", with forward
            // slashes on any platform.
            _files[entry.path().lexically_relative(root).replace_extension().generic_string()];
        }
    }
}

std::vector<std::string> DataFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, text] : _files) {
        names.push_back(name);
    }
    return names;
}

const std::string& DataFolder::FullName(std::string_view name, const DataPlace& asker) const {
    const auto matches = Matches(name);
    if (matches.empty()) {
        asker.Fail(fmt::format("there is no file '{}.xml' in data/{}", name, _folder));
    }
    if (matches.size() > 1) {
        asker.Fail(fmt::format("'{}' may mean '{}' or '{}': name its folder too", name, *matches[0], *matches[1]));
    }
    // Refers to a key of the map, which stays put because entries are never erased.
    return *matches.front();
}

DataNode DataFolder::Read(const std::string& fullName) const {
    const std::string path = fmt::format("{}/{}.xml", _folder, fullName);
    // An unlisted name throws std::out_of_range here, not a DataError.
    const auto& provided = _files.at(fullName);
    // Tests whether a text was provided, not whether it has content, so an empty one still
    // replaces the disk file.
    const auto xml = provided ? provided : platform::ReadWholeFile(platform::Current().builtData / path);
    if (!xml) {
        throw DataError(fmt::format("data/{} cannot be read", path));
    }
    return DataNode::FromXml(*xml, "data/" + path);
}

void DataFolder::Provide(std::string fullName, std::string xml) {
    _files[std::move(fullName)] = std::move(xml);
}

std::vector<const std::string*> DataFolder::Matches(std::string_view name) const {
    // An exact full name wins, so with "Menu" and "shop/Menu" both present, "Menu" is not
    // ambiguous.
    if (const auto exact = _files.find(name); exact != _files.end()) {
        return {&exact->first};
    }
    // The slash makes whole path parts match: "Menu" finds "shop/Menu" but not "MainMenu".
    const std::string ending = fmt::format("/{}", name);
    std::vector<const std::string*> matches;
    for (const auto& [fullName, text] : _files) {
        if (fullName.ends_with(ending)) {
            matches.push_back(&fullName);
        }
    }
    return matches;
}

}  // namespace ottra
