/*
 * Tests how files, settings, records and the data folder's lock hold up against failed writes,
 * damaged content and killed processes. A hook makes a chosen file step fail, and most settings
 * tests then open a second store on the same folder, which can know only what reached the disk.
 * The last tests start whole platforms to check how settings files are layered and that one data
 * folder serves a single running copy.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/Platform.h"
#include "platform/StartupError.h"

namespace ottra::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public testing::Test {
protected:
    // A hook that returns true makes the step fail, and it stays in force until an empty hook
    // replaces it.
    void FailAt(eFileStep failing) {
        files.SetFailureHook([failing](eFileStep step, std::string_view) { return step == failing; });
    }

    // Declared before the file store, which is built from its path.
    TemporaryFolder folder;
    FileStore files{folder.Path()};
};

TEST_F(StorageTest, AWriteThatFailsAtAnyStepKeepsTheOldContent) {
    ASSERT_TRUE(files.WriteText("saves/profile", "old"));
    for (const eFileStep step : {eFileStep::OPEN, eFileStep::WRITE, eFileStep::FLUSH, eFileStep::RENAME}) {
        FailAt(step);
        EXPECT_FALSE(files.WriteText("saves/profile", "new"));
        files.SetFailureHook({});
        EXPECT_EQ(files.ReadText("saves/profile"), "old");
        // The listing also shows that a failed write leaves no temporary file behind.
        EXPECT_THAT(files.List("saves"), ElementsAre("profile"));
    }
    EXPECT_TRUE(files.WriteText("saves/profile", "new"));
    EXPECT_EQ(files.ReadText("saves/profile"), "new");
}

TEST_F(StorageTest, NoNameLeavesTheFolder) {
    FileStore inner(folder.Path() / "inner");
    ASSERT_TRUE(inner.WriteText("own", ""));
    ASSERT_TRUE(files.WriteText("secret", "kept"));
    // One name climbs out of the folder and the other is absolute. The file to rename exists, so
    // only the target can be the reason for the refusal.
    for (const std::string& name : {std::string("../secret"), (folder.Path() / "secret").string()}) {
        EXPECT_FALSE(inner.Read(name));
        EXPECT_FALSE(inner.WriteText(name, "lost"));
        EXPECT_FALSE(inner.Append(name, "lost"));
        EXPECT_FALSE(inner.Rename("own", name));
        EXPECT_FALSE(inner.Remove(name));
    }
    EXPECT_EQ(files.ReadText("secret"), "kept");
}

TEST_F(StorageTest, SettingsAreOnDiskAfterEveryChange) {
    SettingsStore settings(files);
    settings.SetInt("sound", -3);
    settings.SetString("user", "");
    settings.SetString("gone", "x");
    settings.DeleteKey("gone");

    // No save was called for; the second store sees what each change wrote by itself.
    const SettingsStore reloaded(files);
    EXPECT_EQ(reloaded.GetInt("sound", 1), -3);
    // A number asked for as text gives the default, while an empty text counts as a value.
    EXPECT_EQ(reloaded.GetString("sound", "other kind"), "other kind");
    EXPECT_EQ(reloaded.GetString("user", "absent"), "");
    EXPECT_FALSE(reloaded.HasKey("gone"));
}

TEST_F(StorageTest, NotedCountersWaitForNoDiskYetOutliveAKill) {
    int flushes = 0;
    {
        SettingsStore settings(files);
        settings.SetString("user", "42");
        // This hook lets every step succeed and only counts the flushes.
        files.SetFailureHook([&flushes](eFileStep step, std::string_view) {
            flushes += step == eFileStep::FLUSH ? 1 : 0;
            return false;
        });
        for (int count = 1; count <= 100; ++count) {
            EXPECT_TRUE(settings.NoteInt("events", count));
        }
        EXPECT_EQ(flushes, 0);
        files.SetFailureHook({});
    }  // Nothing is written on the way out: the journal alone carries the counts, as after a kill.
    // A power cut can leave the journal's last line cut short.
    ASSERT_TRUE(files.Append(SettingsStore::JOURNAL_NAME, "[\"events\",10"));

    const SettingsStore reloaded(files);
    // The cut line must be dropped whole: read as far as it goes, it would set the counter back to
    // 10.
    EXPECT_EQ(reloaded.GetInt("events"), 100);
    EXPECT_EQ(reloaded.GetString("user"), "42");
    EXPECT_FALSE(files.Exists(SettingsStore::JOURNAL_NAME)) << "The start folds the journal into the file";
    EXPECT_EQ(SettingsStore(files).GetInt("events"), 100);
}

TEST_F(StorageTest, ALongJournalIsFoldedIntoTheFile) {
    SettingsStore settings(files);
    // Runs one time more than the limit, so the last note is the one that folds the journal.
    for (int count = 0; count <= SettingsStore::MAX_JOURNAL_LINES; ++count) {
        settings.NoteInt("events", count + 1);
    }
    EXPECT_FALSE(files.Exists(SettingsStore::JOURNAL_NAME));
    settings.NoteInt("events", 1000);
    settings.SetInt("sound", 1);  // An ordinary change writes the noted values too.
    EXPECT_FALSE(files.Exists(SettingsStore::JOURNAL_NAME));
    EXPECT_EQ(SettingsStore(files).GetInt("events"), 1000);
}

TEST_F(StorageTest, ASettingThatTheDiskRefusedIsSavedOnTheNextTry) {
    SettingsStore settings(files);
    FailAt(eFileStep::FLUSH);
    EXPECT_FALSE(settings.SetString("user", "42"));
    files.SetFailureHook({});
    // The value is the same as in the refused call, so a store that skipped unchanged values would
    // never write it.
    EXPECT_TRUE(settings.SetString("user", "42"));
    EXPECT_EQ(SettingsStore(files).GetString("user"), "42");
}

TEST_F(StorageTest, SettingsThatCannotBeLoadedAreNeverOverwritten) {
    ASSERT_TRUE(files.WriteText(SettingsStore::FILE_NAME, "{\"user\": \"4"));
    FailAt(eFileStep::READ);
    // A file that cannot be read stops the start, since its content may be intact. One that is
    // read but makes no sense is set aside under another name, as below.
    EXPECT_THROW(SettingsStore{files}, StartupError);

    files.SetFailureHook({});
    SettingsStore(files).SetInt("sound", 1);
    EXPECT_EQ(files.ReadText("preferences.damaged.json"), "{\"user\": \"4");
}

TEST_F(StorageTest, RecordsStayBoundedInMemoryAndOnDisk) {
    const VirtualClock clock(DateTime::FromDate(2024, 3, 9));
    Recorder recorder(files, clock);
    // Each line takes about 150 bytes, so the log must be rolled over, yet only one old file may
    // remain.
    for (int i = 0; i < 3000; ++i) {
        recorder.Note("reminders", "schedule", {{"id", std::to_string(i)}, {"body", std::string(100, 'x')}});
    }
    EXPECT_EQ(recorder.Recent("reminders").size(), Recorder::MAX_RECENT);
    EXPECT_THAT(*files.ReadText("records/reminders.log"), HasSubstr("2024-03-09T00:00:00 schedule id=\"2999\""));
    ASSERT_THAT(files.List("records"), ElementsAre("reminders.log", "reminders.old.log"));
    // The last line may run past the limit, and 200 bytes are enough for any line written here.
    EXPECT_LT(*files.Size("records/reminders.old.log"), Recorder::MAX_LOG_BYTES + 200);
}

TEST_F(StorageTest, ASettingsFileOverridesTheBuiltSettingsKeyByKey) {
    // The three keys cover an empty text that is replaced, a key only the built file has, and a
    // true that is turned to false.
    ASSERT_TRUE(files.WriteText("built/settings.json", R"({"url": "", "key": "built", "ads": true})"));
    ASSERT_TRUE(files.WriteText("mine.json", R"({"url": "http://localhost", "ads": false, "wait": 2.5})"));
    PlatformOptions options{.builtData = folder.Path() / "built", .settingsFile = folder.Path() / "mine.json"};
    {
        const Platform platform(options);
        EXPECT_EQ(platform.deployment.Text("url"), "http://localhost");
        EXPECT_EQ(platform.deployment.Text("key"), "built");
        EXPECT_FALSE(platform.deployment.Flag("ads", true));
        EXPECT_EQ(platform.deployment.Number("wait"), 2.5);
    }
    ASSERT_TRUE(files.WriteText("mine.json", "{"));
    EXPECT_THAT([&] { Platform{options}; }, ThrowsMessage<StartupError>(HasSubstr("mine.json")));
}

TEST_F(StorageTest, ADataFolderServesOneCopyOfTheGameAtATime) {
    const PlatformOptions options{.dataFolder = folder.Path() / "player"};
    {
        const Platform first(options);
        EXPECT_THAT([&] { Platform{options}; }, ThrowsMessage<StartupError>(HasSubstr("already running")));
        // The refused second start must not displace the running platform as the current one.
        EXPECT_EQ(&Current(), &first);
    }
    EXPECT_NO_THROW(Platform{options});

    // A plain file stands where the data folder should be.
    ASSERT_TRUE(files.WriteText("a file", ""));
    EXPECT_THAT([&] { Platform({.dataFolder = folder.Path() / "a file"}); },
                ThrowsMessage<StartupError>(HasSubstr("Cannot write")));
}

TEST_F(StorageTest, AKilledGameLeavesItsDataFolderFree) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child holds the lock in a process of its own, so that it can be killed without any
    // destructor running.
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        const DataFolderLock lock(folder.Path());
        // Sent only after the lock is taken; the parent's read waits for it, so the check below
        // cannot come too early.
        const char byte = 1;
        (void)!write(ready[1], &byte, 1);
        pause();
        // Leaves without running the destructors of the fixture that the child copied from the
        // parent.
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    EXPECT_THAT([&] { DataFolderLock{folder.Path()}; }, ThrowsMessage<StartupError>(HasSubstr("already running")));

    kill(game, SIGKILL);
    int status = 0;
    // The kill takes effect in its own time, so the lock is tried again only once the process is
    // gone.
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_NO_THROW(DataFolderLock{folder.Path()});
}

}  // namespace
}  // namespace ottra::platform
