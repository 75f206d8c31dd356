#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "backend/CryptoProfile.h"
#include "backend/IGameProfileManager.h"
#include "base/Lifetime.h"
#include "profile/Profile.h"
#include "profile/ProfileTransaction.h"

namespace ottra::profile {

/// Owns the player's profile: loads it, hands out the transactions that change it, and saves it.
///
/// A save replaces the file as a whole or not at all, and a file that could not be loaded is never overwritten: the
/// first save moves it aside as "profile.data.bad". A failure of the disk is the fatal `ErrorSaveLoadProfile`.
class ProfileManager final : public backend::IGameProfileManager<IProfile>, public Lifetime {
public:
    using dOnProfileLoaded = std::function<void(bool isEmptyProfile, bool isOldProfile)>;

    static constexpr std::string_view PROFILE_FILE = "profile.data";
    static constexpr const char* PROFILE_VERSION_KEY = "profile_version";
    static constexpr int PROFILE_VERSION = 1;

    explicit ProfileManager(std::shared_ptr<const conf::Conf> conf);

    IProfile& Profile() const { return *_profile; }

    /// Calls back before it returns, also after a failure. Call `Init` first: the file's key holds the user id.
    void Load(const dOnProfileLoaded& clbk = nullptr);

    /// Only one can be open; asking for a second warns and gives a false one. Without `isSaveProfile` its changes
    /// wait in memory for the next save.
    IProfileTransaction CreateSaveTransaction(bool isSaveProfile);
    bool IsTransactionInProcess() const { return _isTransactionInProcess; }

    /// Deletes the file, and leaves the profile in memory as it is.
    void DeleteProfile();

    void Init(Ref<backend::INimbraForGameProfileManager> nimbra) override { _nimbra = std::move(nimbra); }
    std::uint64_t Revision() const override { return _profile->Revision(); }
    std::shared_ptr<IProfile> LocalProfile() const override { return _profile; }
    std::shared_ptr<IProfile> CreateProfileFromData(const Json& document) const override;
    void UpdateProfile(const Json& document, std::uint64_t revision, bool isSave) override;
    void InitiateSaveProfile(bool isForcedSave) override;
    const Event<const Json&, bool>& OnSaveProfile() const override { return _onSaveProfile; }

private:
    std::optional<Json> ReadDocument(bool& isOldProfile) const;
    void Save();
    bool WriteDocument(const Json& document);
    backend::CryptoProfile Codec() const;

    std::shared_ptr<const conf::Conf> _conf;
    std::shared_ptr<IProfileInternal> _profile;
    Ref<backend::INimbraForGameProfileManager> _nimbra;
    Event<const Json&, bool> _onSaveProfile;
    bool _isTransactionInProcess = false;
    bool _isForcedSave = false;  ///< Reported with the next save.
    bool _isFileUnread = false;  ///< The file on disk holds something that is not in memory.
};

using IProfileManager = ProfileManager;

}  // namespace ottra::profile
