#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "profile/Tutotrial.h"
#include "profile/nodes/ProfileSerialize.h"

// How the player has fared so far, and what they have been shown.

namespace ottra::profile {

/// The attempts at one level that is not yet won.
class DifficultyGame final : public ProfileSerialize {
public:
    int LevelId() const { return _levelId.Value(); }
    void SetLevelId(int value) { _levelId.SetValue(value); }
    int Attempts() const { return _attempts.Value(); }
    void SetAttempts(int value) { _attempts.SetValue(value); }

private:
    ObfusInt& _levelId = Ins<ObfusInt>("_levelId", 1);
    ObfusInt& _attempts = Ins<ObfusInt>("_attempts");
};

class DifficultyProfile final : public ProfileSerialize {
public:
    /// Starts of the level since it was last won.
    int GetLevelAttempt(int levelId) const;
    void IncLevelAttempt(int levelId);
    void ResetLevelAttempt(int levelId);

    /// How far into the mother chain the next level begins.
    int MotherChainDisplacement() const { return _displacement.Value(); }
    void IncMotherChainDisplacement(int displacement) { Increase(_displacement, displacement); }

private:
    ObfusInt& _displacement = Ins<ObfusInt>("_mainChainDisplacementForDifficultySystem");
    ObfusArr<DifficultyGame>& _games = Ins<ObfusArr<DifficultyGame>>("_levelGamesForDifficultySystem");
};

/// Whether the kind first deal of added cards has been used up: of those bought with coins, and of the free ones.
class AddCardsDifficultyProfile final : public ProfileSerialize {
public:
    bool GoldSuccessChainCompleted() const { return _gold.Value(); }
    void SetGoldSuccessChainCompleted(bool value) { _gold.SetValue(value); }
    bool FreeSuccessChainCompleted() const { return _free.Value(); }
    void SetFreeSuccessChainCompleted(bool value) { _free.SetValue(value); }

private:
    ObfusBool& _gold = Ins<ObfusBool>("_goldSuccessChainCompleted");
    ObfusBool& _free = Ins<ObfusBool>("_freeSuccessChainCompleted");
};

/// The thanks for updating; see `GameLogManager`.
class GameLogProfile final : public ProfileSerialize {
public:
    explicit GameLogProfile(std::string runningVersion)
        : _firstGameVer(Ins<ObfusString>("_firstGameVer", std::move(runningVersion))) {}

    const std::string& FirstGameVersion() const { return _firstGameVer.Value(); }
    void ChangeFirstGameVer(std::string version) { _firstGameVer.SetValue(std::move(version)); }

    bool IsRewardTaken(int id) const { return _takenRewards.Contains(id); }
    void PushTakenReward(int id);

private:
    ObfusString& _firstGameVer;
    ObfusArr<ObfusInt>& _takenRewards = Ins<ObfusArr<ObfusInt>>("_takenRewards");
};

class SessionProfile final : public ProfileSerialize {
public:
    explicit SessionProfile(DateTime now) : _firstSessionTime(Ins<ObfusTime>("_firstSessionTime", now)) {}

    int SessionNumber() const { return _sessionNumber.Value(); }
    void IncSessionNumber() { Increase(_sessionNumber); }
    /// UTC.
    DateTime FirstSessionTime() const { return _firstSessionTime.Value(); }

private:
    ObfusInt& _sessionNumber = Ins<ObfusInt>("_sessionNumber");
    ObfusTime& _firstSessionTime;
};

class ProfileTutorialStage final : public ProfileSerialize {
public:
    int PassCount() const { return _passCount.Value(); }
    void SetPassCount(int value) { _passCount.SetValue(value); }

private:
    ObfusInt& _passCount = Ins<ObfusInt>("_passCount");
};

/// How often each lesson has been passed.
class ProfileTutorial final : public ProfileSerialize {
public:
    ProfileTutorial();

    /// These warn and give null for a value that is no lesson.
    const ProfileTutorialStage* GetStage(eTutotrial tutotrial) const;
    ProfileTutorialStage* GetStage(eTutotrial tutotrial);

private:
    std::vector<ProfileTutorialStage*> _stages;
};

using IDifficultyGame = const DifficultyGame;
using IDifficultyGameWritable = DifficultyGame;
using IDifficultyProfile = const DifficultyProfile;
using IDifficultyProfileWritable = DifficultyProfile;
using IAddCardsDifficultyProfile = const AddCardsDifficultyProfile;
using IAddCardsDifficultyProfileWritable = AddCardsDifficultyProfile;
using IGameLogProfile = const GameLogProfile;
using IGameLogProfileWritable = GameLogProfile;
using ISessionProfile = const SessionProfile;
using ISessionProfileWritable = SessionProfile;
using IProfileTutorialStage = const ProfileTutorialStage;
using IProfileTutorialStageWritable = ProfileTutorialStage;
using IProfileTutorial = const ProfileTutorial;
using IProfileTutorialWritable = ProfileTutorial;

}  // namespace ottra::profile
