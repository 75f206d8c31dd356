/*
 * Checks how ProfileManager keeps one profile consistent between memory, the file on disk and the
 * backend's copy. Launch imitates a game start by building a new manager over the same files, so
 * whatever a test finds afterwards has passed through the disk. A hook can make chosen file steps
 * fail, and the tests then ask which profile the next start sees and which files survive. Saves
 * are recorded as they are announced, with their forced flag.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "backend/login/LocalDataStorage.h"
#include "base/Parse.h"
#include "core/CheatsDefine.h"
#include "platform/SettingsStore.h"
#include "profile/ProfileManager.h"
#include "support/ServicesTest.h"
#include "support/TestConf.h"

namespace ottra::profile {
namespace {

using platform::eFileStep;
using testing::ElementsAre;

// The user id goes into how the profile file is written and read, so tests change it between
// launches to imitate a login or a lost id.
struct Login final : backend::INimbraForGameProfileManager, Lifetime {
    std::optional<std::uint64_t> UserId() override { return id; }

    std::optional<std::uint64_t> id;
};

class ProfileManagerTest : public test::ServicesTest, public Lifetime {
protected:
    struct Save {
        Json document;
        bool isForced;
    };

    ProfileManagerTest() { Launch(); }

    // Init and the subscription come before Load, so the login is known when the file is read and
    // no save is missed. The old manager goes away once the new one exists; _saves is kept and
    // must be cleared by the test.
    void Launch() {
        _manager = std::make_unique<ProfileManager>(_conf);
        _manager->Init(&_login);
        _manager->OnSaveProfile().Subscribe(
            this, [this](const Json& json, bool isForced) { _saves.push_back({json, isForced}); });
        _manager->Load([this](bool isEmpty, bool isOld) { _loaded = {isEmpty, isOld}; });
    }

    int Gold() const { return _manager->Profile().VirtualGoods().Gold(); }
    void SaveGold(int gold) { _manager->CreateSaveTransaction(true).VirtualGoods().SetGold(gold); }
    std::optional<Bytes> File(std::string_view name = "profile.data") const { return _platform.files.Read(name); }

    // Puts a document of the test's choice on disk in the form used without a user id, so that the
    // loader gets as far as its content. The returned bytes let the test recognise the file later.
    Bytes WriteDocument(const char* json) {
        const Bytes file =
            backend::CryptoProfile(CheatsDefine::PROFILE_KEY(), std::nullopt).Serialize(Json::parse(json));
        EXPECT_TRUE(_platform.files.Write("profile.data", file));
        return file;
    }

    std::shared_ptr<conf::Conf> _conf = test::MakeConf();
    // Declared before _manager, which gets a pointer to it, and so destroyed after it.
    Login _login;
    std::unique_ptr<ProfileManager> _manager;
    std::vector<Save> _saves;
    std::pair<bool, bool> _loaded;  ///< Empty, old.
};

TEST_F(ProfileManagerTest, OnlyASavingTransactionWritesButEveryOneCounts) {
    EXPECT_EQ(_loaded, std::pair(true, false));
    // Neither of these two writes a file, yet both raise the revision, so the save below carries
    // "3".
    _manager->CreateSaveTransaction(false).SetIsPayer(true);
    _manager->CreateSaveTransaction(true).Abandon();
    EXPECT_FALSE(File());

    SaveGold(77);
    ASSERT_EQ(_saves.size(), 1);
    EXPECT_THAT(WriteJson(_saves[0].document), testing::AllOf(testing::StartsWith(R"({"_revision":"3",)"),
                                                              testing::EndsWith(R"(,"profile_version":1})")));

    Launch();
    EXPECT_EQ(_loaded, std::pair(false, false));
    EXPECT_EQ(Gold(), 77);
    // The payer flag was set without saving; it reached the disk with the next transaction that
    // did save.
    EXPECT_TRUE(_manager->Profile().IsPayer());
}

TEST_F(ProfileManagerTest, OneTransactionIsOpenAtATimeAndItsRightsEndWithIt) {
    auto transaction = _manager->CreateSaveTransaction(true);
    const IProfileWritable right = transaction;
    // A second transaction is refused while the first is open, and the refusal does not raise the
    // revision.
    EXPECT_FALSE(_manager->CreateSaveTransaction(true));
    EXPECT_EQ(_manager->Revision(), 1);

    // Asked for during a transaction, the save waits until that one ends. Moving the transaction
    // does not end it, and the second Dispose does nothing.
    _manager->InitiateSaveProfile(true);
    auto moved = std::move(transaction);
    EXPECT_TRUE(_saves.empty());
    moved.Dispose();
    moved.Dispose();
    EXPECT_THROW(right.VirtualGoods(), std::logic_error);

    SaveGold(1);
    // The waiting request and the transaction's own save became one forced save. The flag does not
    // carry over to the next.
    EXPECT_THAT(_saves, ElementsAre(testing::Field(&Save::isForced, true), testing::Field(&Save::isForced, false)));

    moved = _manager->CreateSaveTransaction(true);
    // A transaction may outlive its manager: changing and disposing it then must not crash and
    // announces no save.
    _manager.reset();
    moved.VirtualGoods().SetGold(2);
    moved.Dispose();
    EXPECT_EQ(_saves.size(), 2);
}

TEST_F(ProfileManagerTest, WhicheverFileStepFailsTheNextStartHasTheOldProfileOrTheNew) {
    // The first round fails a single step and lets the following ones succeed; the second also
    // fails everything after it, so attempts to recover fail too.
    for (const bool staysBroken : {false, true}) {
        int failures = 0;
        // Fails step 0, then step 1, and so on, with 1 saved beforehand and 2 being saved. If a
        // save takes four steps, the round with failing at 4 meets no failure, ends the loop and
        // must load 2.
        for (int failing = 0;; ++failing) {
            SaveGold(1);
            _saves.clear();
            int step = 0;
            _platform.files.SetFailureHook(
                [&](eFileStep, std::string_view) { return step++ == failing || (staysBroken && step > failing); });
            SaveGold(2);
            _platform.files.SetFailureHook(nullptr);

            const auto error = TakeFatalError();
            // The save is announced even when the file could not be written.
            EXPECT_EQ(_saves.size(), 1);
            Launch();
            // With a reported error either value is acceptable. Without one the new value has to
            // be there, so a failure cannot pass silently.
            EXPECT_THAT(Gold(), error ? testing::Matcher<int>(testing::AnyOf(1, 2)) : testing::Eq(2)) << failing;
            failures += error == 105 ? 1 : 0;
            if (step <= failing) {
                break;
            }
        }
        EXPECT_GE(failures, 4) << "Opening, writing, flushing and renaming must each be reported";
    }
}

TEST_F(ProfileManagerTest, AFileThatDoesNotLoadIsSetAsideAndNeverReplaced) {
    _login.id = 42;
    SaveGold(900);
    const auto ofLostId = File();
    _login.id.reset();
    // The file was written for user 42 and cannot be read without the id. That counts as an empty
    // start with an old file present, not as an error.
    Launch();
    EXPECT_EQ(_loaded, std::pair(true, true));
    EXPECT_EQ(TakeFatalError(), std::nullopt);

    // The unread file has to be renamed before a new one takes its place. If that fails, the save
    // gives up and the file stays as it was.
    _platform.files.SetFailureHook([](eFileStep step, std::string_view) { return step == eFileStep::RENAME; });
    SaveGold(1);
    _platform.files.SetFailureHook(nullptr);
    EXPECT_EQ(TakeFatalError(), 105);
    EXPECT_EQ(File(), ofLostId);
    SaveGold(1);
    // The file now on disk is the manager's own and is simply replaced. Setting it aside too would
    // shift the numbers checked at the end.
    SaveGold(2);

    const Bytes malformed = WriteDocument(R"({"_isPayer": 1, "profile_version": 1})");
    Launch();
    EXPECT_EQ(TakeFatalError(), 105);
    SaveGold(3);

    // This file is intact and just cannot be read at the next start, but it too must be kept.
    const auto unreadable = File();
    _platform.files.SetFailureHook([](eFileStep step, std::string_view) { return step == eFileStep::READ; });
    Launch();
    _platform.files.SetFailureHook(nullptr);
    EXPECT_EQ(TakeFatalError(), 105);
    SaveGold(4);

    // The version is a string instead of a number, so the payer flag beside it must not be taken
    // over.
    const Bytes unversioned = WriteDocument(R"({"_isPayer": true, "profile_version": "1"})");
    Launch();
    EXPECT_FALSE(_manager->Profile().IsPayer());
    SaveGold(5);

    // Later files get the next number, so none of the four overwrites an earlier one.
    EXPECT_EQ(File("profile.data.bad"), ofLostId);
    EXPECT_EQ(File("profile.data.bad.2"), malformed);
    EXPECT_EQ(File("profile.data.bad.3"), unreadable);
    EXPECT_EQ(File("profile.data.bad.4"), unversioned);
}

TEST_F(ProfileManagerTest, AFileFromBeforeTheFirstLoginStillLoads) {
    SaveGold(900);
    // A file written without an id must stay readable once there is one; the reverse does not
    // hold.
    _login.id = 42;
    Launch();
    EXPECT_EQ(Gold(), 900);
}

TEST_F(ProfileManagerTest, AUserIdThatDidNotReachTheDiskNeverLocksTheProfileOut) {
    using backend::LocalDataStorage;
    const auto storedId = [this] {
        // Reads through a new store, so the answer comes from the disk and not from what
        // LocalDataStorage holds in memory.
        return Parse<std::uint64_t>(platform::SettingsStore(_platform.files).GetString("LDS_USER_ID"));
    };
    for (const bool staysBroken : {false, true}) {
        for (const eFileStep failing : {eFileStep::OPEN, eFileStep::WRITE, eFileStep::FLUSH, eFileStep::RENAME}) {
            LocalDataStorage::SetUserId(42);
            _login.id = LocalDataStorage::UserId();
            SaveGold(900);

            bool hasFailed = false;
            _platform.files.SetFailureHook([&](eFileStep step, std::string_view name) {
                // Fails the chosen step for the settings file alone. In the first round the
                // exchange lets it fail once, so a retry can succeed; in the second it fails each
                // time.
                return step == failing && name == platform::SettingsStore::FILE_NAME &&
                       (staysBroken || !std::exchange(hasFailed, true));
            });
            LocalDataStorage::SetUserId(43);
            _platform.files.SetFailureHook(nullptr);
            // The profile is saved under the id reported after the failure. If that were 43 while
            // the disk still had 42, the next start could not read the file.
            _login.id = LocalDataStorage::UserId();
            SaveGold(901);

            // The next start knows only what reached the disk.
            _login.id = storedId();
            Launch();
            EXPECT_EQ(Gold(), 901) << static_cast<int>(failing) << " " << staysBroken;
            EXPECT_EQ(TakeFatalError(), std::nullopt);
        }
    }
}

TEST_F(ProfileManagerTest, TheBackendsCopyReplacesTheWholeProfileOrNothing) {
    _manager->CreateSaveTransaction(true).SetIsPayer(true);
    const auto file = File();
    const Json before = _manager->Profile().Serialize();
    _saves.clear();

    // The gold in this document is fine but the offer is not, so the whole copy is refused and the
    // gold keeps its old value too.
    _manager->UpdateProfile(Json::parse(R"({"_virtualGoods": {"_gold": "5"}, "_offer": 1})"), 12, true);
    EXPECT_EQ(TakeFatalError(), 105);
    EXPECT_EQ(_manager->Profile().Serialize(), before);
    EXPECT_EQ(File(), file);

    _manager->UpdateProfile(Json::parse(R"({"_virtualGoods": {"_gold": "5"}, "_revision": "3"})"), 12, false);
    // Members that the copy lacks return to their defaults, which clears the payer flag. The
    // revision comes from the argument 12, not from the "3" in the document.
    EXPECT_EQ(Gold(), 5);
    EXPECT_FALSE(_manager->Profile().IsPayer());
    EXPECT_EQ(_manager->Revision(), 12);
    EXPECT_TRUE(_saves.empty());
    SaveGold(6);
    // The update itself announced no save. The next ordinary one is marked as forced, unlike a
    // plain SaveGold elsewhere.
    EXPECT_TRUE(_saves.at(0).isForced);
}

}  // namespace
}  // namespace ottra::profile
