/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with its
 * contents at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace ottra::test {

TempFolder::TempFolder() {
    // mkdtemp writes the unique name over the six X's in place, so it needs a string it can
    // change.
    std::string pattern = (std::filesystem::temp_directory_path() / "ottra-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot make a temporary folder");
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace ottra::test
