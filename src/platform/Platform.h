#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Deployment.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/Folders.h"
#include "platform/Http.h"
#include "platform/Random.h"
#include "platform/Recorder.h"
#include "platform/SettingsStore.h"
#include "platform/TemporaryFolder.h"
#include "platform/Window.h"

namespace ottra::platform {

/// The defaults suit a test: `Platform platform;` is headless, on a temporary data folder, with seed 1.
struct PlatformOptions {
    /// A real window, clock, loudspeaker and device. Otherwise all four are virtual.
    bool isDesktop = false;
    /// Where the player's files lie. Empty means the user's own folder on the desktop, else a temporary one.
    std::filesystem::path dataFolder{};
    /// The game's own data. Empty means next to the executable.
    std::filesystem::path builtData{};
    /// Overrides the built deployment settings; may be empty.
    std::filesystem::path settingsFile{};
    WindowOptions window{};
    /// Absent means a fresh one on the desktop, else 1.
    std::optional<std::uint64_t> seed{};
    /// Where a virtual wall clock starts; absent means at the present.
    std::optional<DateTime> startTime{};
};

/// Everything outside the process. A program or test makes one before anything else; the rest of the code reaches it
/// through `platform::Current()`.
class Platform {
    // Declared first, because the public members are built on them.
    std::unique_ptr<TemporaryFolder> _temporaryFolder;
    std::filesystem::path _dataFolder;
    DataFolderLock _lock;
    std::unique_ptr<Clock> _clock;
    std::unique_ptr<Window> _window;
    Platform* _outer;

public:
    /// Throws `StartupError` when the machine cannot run the game.
    explicit Platform(const PlatformOptions& options = {});
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    /// Shows an http, https or mailto address in the player's browser; a headless run only records it. A relative
    /// path such as "legal/terms.html" names a page of the built data, opened the same way.
    /// The empty address, a page that the built data lacks, and any other kind do nothing and answer false.
    bool OpenAddress(std::string_view address);

    const std::filesystem::path builtData;
    Clock& clock;
    Window& window;
    /// The same two, for moving time and feeding input; null on the desktop.
    VirtualClock* const virtualClock;
    VirtualWindow* const virtualWindow;

    Random random;
    FileStore files;
    SettingsStore settings;
    Deployment deployment;
    Device device;
    Http http;
    Audio audio;
    Recorder recorder;

private:
    /// What the browser is given for an address that `OpenAddress` takes; nothing for one that it refuses.
    std::optional<std::string> BrowserAddress(std::string_view address) const;
};

/// The newest living `Platform`. Throws `std::logic_error` when there is none.
Platform& Current();

}  // namespace ottra::platform
