#include "platform/Platform.h"

#include <SDL_misc.h>
#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace ottra::platform {
namespace {

Platform* current = nullptr;

constexpr int LARGE_BLOCK_BYTES = 128 * 1024;  ///< The C library's own starting value.

/// Gives each large block, such as a texture of the software renderer, pages of its own that go back to the system
/// once it is freed. Left to itself, the C library raises this bar to the largest block freed so far, and a scene's
/// textures then stay in the process long after the scene has gone: 100 MiB more after the map and the museum.
void ReturnLargeBlocksWhenFreed() {
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
}

std::unique_ptr<TemporaryFolder> TemporaryFolderFor(const PlatformOptions& options) {
    return options.dataFolder.empty() && !options.isDesktop ? std::make_unique<TemporaryFolder>() : nullptr;
}

std::filesystem::path DataFolderFor(const PlatformOptions& options) {
    return options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
}

std::unique_ptr<Clock> ClockFor(const PlatformOptions& options) {
    if (options.isDesktop) {
        return std::make_unique<SystemClock>();
    }
    return std::make_unique<VirtualClock>(options.startTime.value_or(SystemClock().UtcNow()));
}

std::unique_ptr<Window> WindowFor(const PlatformOptions& options) {
    return options.isDesktop ? OpenDesktopWindow(options.window) : std::make_unique<VirtualWindow>(options.window);
}

std::uint64_t SeedFor(const PlatformOptions& options) {
    return options.seed.value_or(options.isDesktop ? Random::FreshSeed() : 1);
}

}  // namespace

Platform::Platform(const PlatformOptions& options)
    : _temporaryFolder(TemporaryFolderFor(options)),
      _dataFolder(_temporaryFolder ? _temporaryFolder->Path() : DataFolderFor(options)),
      _lock(_dataFolder),
      _clock(ClockFor(options)),
      _window(WindowFor(options)),
      _outer(current),
      builtData(options.builtData.empty() ? FindBuiltData() : options.builtData),
      clock(*_clock),
      window(*_window),
      virtualClock(dynamic_cast<VirtualClock*>(_clock.get())),
      virtualWindow(dynamic_cast<VirtualWindow*>(_window.get())),
      random(SeedFor(options)),
      files(_dataFolder),
      settings(files),
      device(options.isDesktop ? Device::OfThisMachine() : Device::Virtual(SeedFor(options))),
      audio(clock, options.isDesktop),
      recorder(files, clock) {
    ReturnLargeBlocksWhenFreed();
    if (const auto builtSettings = builtData / "settings.json"; std::filesystem::exists(builtSettings)) {
        deployment.Load(builtSettings);
    }
    if (!options.settingsFile.empty()) {
        deployment.Load(options.settingsFile);
    }
    // Lets two data folders on one machine pass for two devices, to try cloud saves out.
    if (const std::string id = deployment.Text("device_id"); !id.empty()) {
        device.uniqueId = id;
    }
    current = this;
}

Platform::~Platform() {
    current = _outer;
}

std::optional<std::string> Platform::BrowserAddress(std::string_view address) const {
    if (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:")) {
        return std::string(address);
    }
    // Else a page of the game's own, named by its place in the built data: nothing outside it, no other kind of file.
    const std::filesystem::path relative(address);
    const bool isPlain =
        !address.empty() && relative.is_relative() && relative.extension() == ".html" &&
        std::ranges::none_of(relative, [](const std::filesystem::path& part) { return part == ".." || part == "."; });
    std::error_code error;
    if (!isPlain || !std::filesystem::is_regular_file(builtData / relative, error)) {
        return std::nullopt;
    }
    return "file://" + std::filesystem::absolute(builtData / relative, error).string();
}

bool Platform::OpenAddress(std::string_view address) {
    const std::optional<std::string> browserAddress = BrowserAddress(address);
    if (!browserAddress) {
        return false;
    }
    const std::string& text = *browserAddress;
    if (virtualWindow) {
        recorder.Note("browser", "open", {{"address", text}});
        return true;
    }
    return SDL_OpenURL(text.c_str()) == 0;
}

Platform& Current() {
    if (!current) {
        throw std::logic_error("There is no platform yet: make a platform::Platform first");
    }
    return *current;
}

}  // namespace ottra::platform
