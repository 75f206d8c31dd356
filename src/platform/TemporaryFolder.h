#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/StartupError.h"

namespace ottra::platform {

/// A new, empty folder that is removed with all it holds when this goes.
/// All in this header, so that the tests of the floors below can use it without linking the platform.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code ignored;
        std::string pattern = std::filesystem::temp_directory_path(ignored) / "ottra-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            throw StartupError("Cannot create the temporary folder " + pattern + ".");
        }
        _path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace ottra::platform
