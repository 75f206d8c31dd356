#include "platform/SettingsStore.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Log.h"
#include "platform/FileStore.h"
#include "platform/StartupError.h"

namespace ottra::platform {
namespace {

constexpr std::string_view DAMAGED_FILE_NAME = "preferences.damaged.json";

}  // namespace

SettingsStore::SettingsStore(FileStore& files) : _files(files) {
    if (!files.Exists(FILE_NAME)) {
        return;
    }
    const auto text = files.ReadText(FILE_NAME);
    if (!text) {
        throw StartupError(fmt::format("Cannot read {}.", (files.Folder() / FILE_NAME).string()));
    }
    const auto stored = ParseJson(*text).value_or(Json());
    if (!stored.is_object()) {
        Log::Warning("{} is damaged; it is kept as {}", FILE_NAME, DAMAGED_FILE_NAME);
        files.Rename(FILE_NAME, DAMAGED_FILE_NAME);
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer()) {
            _values[key] = value.get<int>();
        } else if (value.is_string()) {
            _values[key] = value.get<std::string>();
        }
    }
}

bool SettingsStore::HasKey(std::string_view key) const {
    return _values.contains(key);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    const int* number = found != _values.end() ? std::get_if<int>(&found->second) : nullptr;
    return number ? *number : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    const std::string* text = found != _values.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return text ? *text : std::string(fallback);
}

bool SettingsStore::SetInt(std::string_view key, int value) {
    return Set(key, value);
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    return Set(key, std::string(value));
}

bool SettingsStore::DeleteKey(std::string_view key) {
    const bool hadKey = _values.erase(std::string(key)) > 0;
    return (!hadKey && _isSaved) || Save();
}

bool SettingsStore::DeleteAll() {
    _values.clear();
    return Save();
}

bool SettingsStore::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    if (found != _values.end() && found->second == value && _isSaved) {
        return true;
    }
    _values[std::string(key)] = std::move(value);
    return Save();
}

bool SettingsStore::Save() {
    auto stored = Json::object();
    for (const auto& entry : _values) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    _isSaved = _files.WriteText(FILE_NAME, WriteJson(stored));
    if (!_isSaved) {
        Log::Warning("Cannot write {}", FILE_NAME);
    }
    return _isSaved;
}

}  // namespace ottra::platform
