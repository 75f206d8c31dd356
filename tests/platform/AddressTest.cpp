/*
 * Checks which addresses the platform agrees to open: web and mail addresses, and pages inside the
 * game's built data. Each test reads the recorder's browser notes to see what was opened.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/Platform.h"

namespace ottra::platform {
namespace {

/// A game whose built data holds one page, "legal/terms.html", and a file beside it that is not a page.
class AddressTest : public testing::Test {
protected:
    // Static because it runs while the fixture's members are still being set up.
    static PlatformOptions WithBuiltData(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder / "legal");
        std::ofstream(folder / "legal/terms.html") << "<p>Terms</p>";
        std::ofstream(folder / "legal/notes.txt") << "notes";
        PlatformOptions options;
        options.builtData = folder;
        return options;
    }

    // Empty when nothing has been opened; otherwise the first field of the newest note.
    std::string LastOpened() const {
        const auto& records = platform.recorder.Recent("browser");
        return records.empty() ? std::string() : records.back().fields.at(0).second;
    }

    // Must stay above the platform, whose options are made from this folder's path.
    TemporaryFolder built;
    Platform platform{WithBuiltData(built.Path())};
};

TEST_F(AddressTest, WebAddressesAndTheGamesOwnPagesOpen) {
    EXPECT_TRUE(platform.OpenAddress("https://example.org/terms"));
    EXPECT_EQ(LastOpened(), "https://example.org/terms");
    EXPECT_TRUE(platform.OpenAddress("mailto:help@example.org"));
    EXPECT_EQ(LastOpened(), "mailto:help@example.org");

    EXPECT_TRUE(platform.OpenAddress("legal/terms.html"));
    EXPECT_EQ(LastOpened(), "file://" + (built.Path() / "legal/terms.html").string());
}

TEST_F(AddressTest, NothingElseOpens) {
    // Some of these lead to a real file or folder, yet are refused for being no page or for not
    // being written plainly.
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "/etc/hostname", "legal/missing.html",
                                "legal/notes.txt", "legal/../legal/terms.html", "./legal/terms.html", "legal"}) {
        EXPECT_FALSE(platform.OpenAddress(address)) << address;
    }
    EXPECT_TRUE(platform.recorder.Recent("browser").empty());
}

}  // namespace
}  // namespace ottra::platform
