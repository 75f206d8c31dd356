/*
 * Supplies a complete backend client for tests: a tiny profile, a synchronisation that writes down
 * what it is told, and an engine run that joins them to a login. A test constructs an
 * `Installation`, calls `StartSync`, changes the purse and runs frames until a note appears or the
 * save ends. Saves leave the purse through its event, and the outcome comes back through
 * `UpdateProfile` or the notes.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "backend/login/CloudAutenticator.h"
#include "backend/login/DataSecurity.h"
#include "backend/login/UdidGenerator.h"
#include "backend/sync/UserProfile.h"
#include "core/CheatsDefine.h"
#include "support/EngineTest.h"

namespace ottra::backend {

/// A profile that is nothing but a number of coins.
class Purse final : public IGameProfileManager<int>, public Lifetime {
public:
    // The revision rises before the event is raised, so a handler that asks for it sees the number
    // belonging to the new coins.
    void Earn(int amount) {
        coins += amount;
        ++revision;
        InitiateSaveProfile(false);
    }

    void Init(Ref<INimbraForGameProfileManager> /*nimbra*/) override {}
    std::uint64_t Revision() const override { return revision; }
    std::shared_ptr<int> LocalProfile() const override { return std::make_shared<int>(coins); }
    std::shared_ptr<int> CreateProfileFromData(const Json& document) const override {
        // `at` throws if the document is no object or has no "coins", which is how a test can
        // present an unusable profile.
        return std::make_shared<int>(document.at("coins"));
    }
    // Takes over the given revision instead of counting up, and raises a forced save only when
    // asked to.
    void UpdateProfile(const Json& document, std::uint64_t newRevision, bool isSave) override {
        coins = document.at("coins");
        revision = newRevision;
        if (isSave) {
            InitiateSaveProfile(true);
        }
    }
    void InitiateSaveProfile(bool isForcedSave) override { _onSave.Raise({{"coins", coins}}, isForcedSave); }
    const Event<const Json&, bool>& OnSaveProfile() const override { return _onSave; }

    int coins = 0;
    std::uint64_t revision = 0;

private:
    Event<const Json&, bool> _onSave;
};

/// Notes what the synchronisation asks of the game.
class NotingBehaviour final : public UserProfileMobileBehaviour<int> {
public:
    using UserProfileMobileBehaviour::UserProfileMobileBehaviour;

    // Holds the latest offer, so a later conflict overwrites it; copy it before causing more
    // traffic.
    std::optional<ProfileConflict<int>> conflict;
    // Collects "answered" and "time-out" from `StartSync` as well as the lock notes below, in
    // order of arrival, and is not cleared.
    std::vector<std::string> notes;

private:
    void OnProfileConflict(const ProfileConflict<int>& offered) override { conflict = offered; }
    void OnProfileConflictResolvingStarted() override { notes.emplace_back("lock"); }
    void OnProfileConflictResolvingComplete(bool isNeedToReboot) override {
        notes.emplace_back(isNeedToReboot ? "reboot" : "unlock");
    }
};

/// One run of the backend client in a fresh data folder, always on the same machine.
class Installation final : public test::EngineTest {
public:
    using EngineTest::RunSeconds;
    using EngineTest::RunUntil;

    /// Logs in at the server that the settings name, or with `login` if that is given.
    explicit Installation(const std::filesystem::path& settingsFile,
                          std::shared_ptr<IAuthenticateGenerator> login = nullptr)
        : EngineTest({}, {.settingsFile = settingsFile}) {
        // Counts across the whole process: the first installation starts one hour on, the second
        // two, so that no two get the same signature.
        static int installed = 0;
        _platform.virtualClock->Skip(++installed * 3600.0);  // The device signature is made from the time.
        UdidGeneratorDevice::Create();
        requests.Init(login ? login : RealLogin(), true, nullptr);
    }

    // Separate from the constructor so that a test can earn coins before the synchronisation
    // begins.
    void StartSync() {
        sync.Init(
            &purse, &requests, [this] { sync.notes.emplace_back("answered"); },
            [this] { sync.notes.emplace_back("time-out"); });
    }

    // A note from earlier in the run satisfies this too.
    [[nodiscard]] bool RunUntilNoted(const std::string& note) {
        return RunUntil([&] { return std::ranges::count(sync.notes, note) > 0; });
    }

    // Call it after a change has started a save; with none in process the condition already holds.
    [[nodiscard]] bool RunUntilSaved() {
        return RunUntil([this] { return !sync.IsSaveInProcess(); });
    }

    // Must stay above `sync`, whose initialiser takes its address.
    GameRequests& requests = SceneObject::Create("GameRequests").AddComponent<GameRequests>();
    Purse purse;
    NotingBehaviour sync{CoroutineManager(&requests)};

private:
    void TestBody() override {}

    std::shared_ptr<IAuthenticateGenerator> RealLogin() {
        return std::make_shared<CloudAutenticator>(
            CloudAutenticator::Options{.url = CheatsDefine::NIMBRA_AUTH_URL(),
                                       .gameKey = CheatsDefine::NIMBRA_GAME_KEY()},
            &requests.Object().AddComponent<WebRequestJsonLoader>(),
            std::make_shared<DataSecurity>(CheatsDefine::NIMBRA_AUTH_AES_KEY(), CheatsDefine::NIMBRA_AUTH_SIG_PPK()));
    }
};

}  // namespace ottra::backend
