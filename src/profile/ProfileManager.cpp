/*
 * Owns the live profile and moves it between memory and its file. `Load` reads, decodes and checks
 * the document, changes are made within one transaction at a time, and `Save` writes the file and
 * then tells its listeners. `_isTransactionInProcess` holds back saves asked for during a
 * transaction, and `_isFileUnread` keeps a file that could not be used from being overwritten.
 */
#include "profile/ProfileManager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "base/Assert.h"
#include "base/Log.h"
#include "core/CheatsDefine.h"
#include "core/Error.h"
#include "platform/Platform.h"

namespace ottra::profile {

namespace {

platform::FileStore& Files() {
    return platform::Current().files;
}

bool HasSupportedVersion(const Json& document) {
    // A missing or non-numeric version counts as unsupported; a higher one is accepted.
    const Json* version = FindMember(document, ProfileManager::PROFILE_VERSION_KEY);
    return version != nullptr && version->is_number() && version->get<double>() >= ProfileManager::PROFILE_VERSION;
}

/// "profile.data.bad", then "profile.data.bad.2" and so on.
std::string UnusedBadFileName() {
    const std::string first = fmt::format("{}.bad", ProfileManager::PROFILE_FILE);
    std::string name = first;
    for (int number = 2; Files().Exists(name); ++number) {
        name = fmt::format("{}.{}", first, number);
    }
    return name;
}

}  // namespace

ProfileManager::ProfileManager(std::shared_ptr<const conf::Conf> conf)
    : _conf(std::move(conf)), _profile(std::make_shared<IProfileInternal>(_conf)) {}

void ProfileManager::Load(const dOnProfileLoaded& clbk) {
    bool isOldProfile = false;
    const auto document = ReadDocument(isOldProfile);
    const bool isEmptyProfile = !document || !HasSupportedVersion(*document);

    const bool isRead = _profile->Deserialize(isEmptyProfile ? Json::object() : *document);
    if (!isRead) {
        ErrorManager::Error(ErrorSaveLoadProfile{});
    }
    _isFileUnread = isEmptyProfile || !isRead;

    if (clbk) {
        clbk(isEmptyProfile, isOldProfile);
    }
}

IProfileTransaction ProfileManager::CreateSaveTransaction(bool isSaveProfile) {
    if (!Assert::Check(!_isTransactionInProcess, "ProfileManager.CreateSaveTransaction: transaction already exists")) {
        return {};
    }

    _isTransactionInProcess = true;
    // Counted when the transaction opens, so an abandoned one uses up a number too.
    _profile->SetRevision(_profile->Revision() + 1);
    // The flag is cleared before `Save`, so a listener to the save may open a transaction of its
    // own. The callback holds `this`, so the manager must outlive the transaction.
    return {_profile, Guard([this, isSaveProfile](bool isAbandoned) {
                _isTransactionInProcess = false;
                if (isSaveProfile && !isAbandoned) {
                    Save();
                }
            })};
}

void ProfileManager::DeleteProfile() {
    // The profile in memory stays, and the next `Save` writes the file anew.
    Files().Remove(PROFILE_FILE);
}

std::shared_ptr<IProfile> ProfileManager::CreateProfileFromData(const Json& document) const {
    const auto copy = std::make_shared<IProfileInternal>(_conf);
    return copy->Deserialize(document) ? copy : nullptr;
}

void ProfileManager::UpdateProfile(const Json& document, std::uint64_t revision, bool isSave) {
    // A rehearsal, because a failed read leaves a profile half replaced.
    if (!IProfileInternal(_conf).Deserialize(document)) {
        ErrorManager::Error(ErrorSaveLoadProfile{});
        return;
    }

    _isTransactionInProcess = false;
    _profile->ResetToDefault();
    _profile->Deserialize(document);
    // Set after the reading, which could bring in the document's own `_revision`.
    _profile->SetRevision(revision);
    _isForcedSave = true;
    if (isSave) {
        Save();
    }
}

void ProfileManager::InitiateSaveProfile(bool isForcedSave) {
    _isForcedSave = isForcedSave;
    // During a transaction the profile may be half changed. The forced mark stays set and goes out
    // with a later `Save`.
    if (!_isTransactionInProcess) {
        Save();
    }
}

std::optional<Json> ProfileManager::ReadDocument(bool& isOldProfile) const {
    if (!Files().Exists(PROFILE_FILE)) {
        return std::nullopt;
    }

    // A file that cannot be read is reported as an error, and one that cannot be decoded is only
    // logged; either way `Load` goes on with an empty profile.
    const auto bytes = Files().Read(PROFILE_FILE);
    if (!bytes) {
        ErrorManager::Error(ErrorSaveLoadProfile{});
        return std::nullopt;
    }
    auto document = Codec().Deserialize(*bytes, isOldProfile);
    if (!document) {
        Log::Error("Load profile error");
    }
    return document;
}

void ProfileManager::Save() {
    Json document = _profile->Serialize();
    if (!Assert::Check(document.is_object(), "Incorrect save profile")) {
        return;
    }
    document[PROFILE_VERSION_KEY] = PROFILE_VERSION;
    if (!WriteDocument(document)) {
        ErrorManager::Error(ErrorSaveLoadProfile{});
    }

    // Even after a failed write: the backend's copy is then all the more worth having.
    _onSaveProfile.Raise(document, std::exchange(_isForcedSave, false));
}

bool ProfileManager::WriteDocument(const Json& document) {
    // If the unread file cannot be moved, nothing is written and the flag stays set, so the next
    // save tries the move again.
    if (_isFileUnread && Files().Exists(PROFILE_FILE) && !Files().Rename(PROFILE_FILE, UnusedBadFileName())) {
        return false;
    }
    _isFileUnread = false;
    return Files().Write(PROFILE_FILE, Codec().Serialize(document));
}

backend::CryptoProfile ProfileManager::Codec() const {
    // Made afresh for each use, so it takes the user id known at that moment.
    return {CheatsDefine::PROFILE_KEY(), _nimbra ? _nimbra->UserId() : std::nullopt};
}

}  // namespace ottra::profile
