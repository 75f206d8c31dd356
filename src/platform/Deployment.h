#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ottra::platform {

/// What differs from one installation to the next: server addresses, keys, tokens and switches.
/// They come from `data/settings.json`, one flat JSON object, overridden key by key by the file of `--settings`.
class Deployment {
public:
    /// Lays the file's values over those already held. Throws `StartupError` when it is missing or malformed.
    void Load(const std::filesystem::path& file);
    /// For tools and tests that point the game at a server of their own.
    void Set(std::string_view key, std::string_view value);

    /// Empty when the key is not set.
    std::string Text(std::string_view key) const;
    bool Flag(std::string_view key, bool fallback = false) const;
    double Number(std::string_view key, double fallback = 0) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace ottra::platform
