/*
 * Packs configuration tables and levels into the encrypted archive and checks the result from
 * outside, with openssl, gzip and unzip in place of the project's own readers. The fixture lays
 * out a good set of inputs in a temporary folder. The tests then either take the output apart byte
 * by byte or spoil an input and look at the problems that Pack returns. An empty list of problems
 * means success.
 */
#include <gmock/gmock.h>

#include "pack/Packer.h"
#include "platform/FileStore.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace ottra::pack {
namespace {

using test::Shell;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* LEVEL = R"({"talon_cards_count": 3, "cards": []})";

/// The shipped tables, cut down to one chapter of two levels.
class PackerTest : public testing::Test {
protected:
    PackerTest() {
        std::filesystem::copy("data/conf", _options.conf, std::filesystem::copy_options::recursive);
        // The one chapter ends at level 2, so the packer asks for exactly the two level files
        // written below.
        Write("conf/chapters.table", "id:int|end:int|bonus:int \n 1|2|0");
        Write("levels/1.json", LEVEL);
        Write("levels/2.json", LEVEL);
    }

    // ASSERT_TRUE needs a function returning void and cannot stand in a constructor, hence this
    // helper. A failure leaves only the helper, not the test that called it.
    void Write(const std::string& name, const std::string& text) { ASSERT_TRUE(_files.WriteText(name, text)); }
    // A missing file reads as empty bytes, which lets a test check that nothing was written.
    Bytes Output(const std::string& name) const { return _files.Read("out/" + name).value_or(Bytes()); }

    test::TempFolder _folder;
    platform::FileStore _files{_folder.Path()};
    // The version 0x0102 is 258 and has two different bytes, so a wrong byte order shows: it is
    // stored as 2, 1, 0, 0.
    PackOptions _options{_folder.Path() / "conf", _folder.Path() / "levels", _folder.Path() / "out", "key", 0x0102};
};

TEST_F(PackerTest, OtherToolsReadTheArchiveAndItNeverVaries) {
    ASSERT_THAT(Pack(_options), IsEmpty());
    const Bytes archive = Output("_archivedata.bytes");
    const std::string decrypt = test::OpensslDecrypt("key");

    // A gzip stream ends in the CRC-32 of its content, and then its length.
    const Bytes version = {2, 1, 0, 0};
    const Bytes header = Shell("cat >v; cat v; gzip <v | tail -c 8 | head -c 4", version);
    // The first 16 bytes decrypt on their own, to the CRC-32 of the version. The rest, from byte
    // 17 on, is decrypted separately.
    EXPECT_EQ(Shell("head -c 16 | " + decrypt, archive), header);

    const Bytes body = Shell("tail -c +17 | " + decrypt, archive);
    // The decrypted body holds 4 bytes of version, 16 bytes of MD5 over the zip, and then the zip
    // from byte 21, as tail counts from 1.
    const Bytes zip = Shell("tail -c +21", body);
    EXPECT_EQ(Shell("head -c 4", body), version);
    EXPECT_EQ(Shell("head -c 20 | tail -c 16", body), Shell("openssl md5 -binary", zip));
    EXPECT_EQ(ToText(Shell("cat >a.zip; unzip -Z1 a.zip", zip)), "conf.json\n1.json\n2.json\n");
    EXPECT_EQ(Shell("cat >a.zip; unzip -p a.zip conf.json", zip), Output("conf.json"));

    // The digest is taken over the encrypted archive, not the zip inside it.
    const std::string digest = ToText(Shell("openssl md5 -binary | openssl base64 -A", archive));
    EXPECT_EQ(ToText(Output("_archivedata_hash.conf")), "_archivedata.bytes:" + digest + ":258\n");

    // Packing the same inputs again must give the same bytes, so nothing such as the current time
    // may get into the archive.
    ASSERT_THAT(Pack(_options), IsEmpty());
    EXPECT_EQ(Output("_archivedata.bytes"), archive);
}

TEST_F(PackerTest, MistakesAreRefusedWithTheirFileAndLine) {
    struct Case {
        const char* file;
        const char* text;  ///< Null removes the file.
        const char* problem;
    };
    const Case cases[] = {
        {"conf/levels.table", nullptr, "levels.table: the table is missing"},
        {"conf/wild_card.table", "# Note\nn:int|p:float\n1|0.5\n2.5|1", "wild_card.table:4: n: \"2.5\" is no int"},
        {"conf/wild_card.table", "n:int|p:float\n1", "wild_card.table:2: 1 cells under 2 columns"},
        {"conf/wild_card.table", "n:int|p:string\n\n1|x", "wild_card.table:3: "},
        {"conf/no_way_wnd.table", "chapter:int:unique|p:int|c:int\n1|5|5\n1|5|5",
         "no_way_wnd.table:3: the unique column"},
        {"conf/lantree_offer_global.table", "key:string:unique|value:int",
         "lantree_offer_global.table: no row has the key open_level"},
        {"conf/purchases/wheel.table", "resource_type:string|amount:int\nCOINS|1\nGEMS|1", "purchases/wheel.table:3: "},
        {"conf/ab_tests.table", "name:string|is_active:bool|group_name:string\nt|false|nowhere",
         "nowhere.table: the table is missing"},
        {"levels/2.json", nullptr, "2.json: the level is missing"},
        {"levels/2.json", "{", "2.json: "},
        {"levels/2.json", R"({"talon_cards_count": 3, "cards": [], "level_mode": "ROUND"})", "2.json: "},
    };
    for (const Case& c : cases) {
        const std::string good = _files.ReadText(c.file).value();
        if (c.text != nullptr) {
            Write(c.file, c.text);
        } else {
            _files.Remove(c.file);
        }
        EXPECT_THAT(Pack(_options), ElementsAre(HasSubstr(c.problem)));
        // Without putting the good text back, the next round would report this mistake as well.
        Write(c.file, good);
    }
    EXPECT_THAT(Output("_archivedata.bytes"), IsEmpty());
}

TEST_F(PackerTest, TablesThatOnlyAnABGroupReadsAreCheckedToo) {
    Write("conf/ab_tests.table", "name:string|is_active:bool|group_name:string \n t|true|b");
    Write("conf/b.table", "alias:string|table:string \n wild_card|wild_card_b");
    Write("conf/wild_card_b.table", "n:int|p:string \n 1|x");
    // Group b swaps wild_card for wild_card_b, whose second column has the wrong type. The message
    // has to name the group, since the plain tables are good.
    EXPECT_THAT(Pack(_options),
                ElementsAre(testing::AllOf(HasSubstr("wild_card_b.table:2: "), HasSubstr("in A/B group b"))));
}

}  // namespace
}  // namespace ottra::pack
