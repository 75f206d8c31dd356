#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Ref.h"

namespace ottra::backend {

/// The profile synchronisation, as the owner of the profile sees it.
class INimbraForGameProfileManager {
public:
    virtual ~INimbraForGameProfileManager() = default;

    /// Absent until the backend has known this installation. The profile file's key depends on it.
    virtual std::optional<std::uint64_t> UserId() = 0;
};

/// The owner of the profile, as the synchronisation sees it.
class IProfileOwner {
public:
    virtual ~IProfileOwner() = default;

    virtual void Init(Ref<INimbraForGameProfileManager> nimbra) = 0;

    virtual std::uint64_t Revision() const = 0;

    /// Replaces the local profile. A document that cannot be read changes nothing and is a fatal error.
    virtual void UpdateProfile(const Json& document, std::uint64_t revision, bool isSave) = 0;
    /// Saves now, or with the open transaction. A forced save overrules the backend's copy.
    virtual void InitiateSaveProfile(bool isForcedSave) = 0;

    /// After every save, whether or not the file was written: the document, and whether the save was forced.
    virtual const Event<const Json&, bool>& OnSaveProfile() const = 0;
};

/// What a conflict needs besides, for a profile of type `T`.
template <class T>
class IGameProfileManager : public IProfileOwner {
public:
    virtual std::shared_ptr<T> LocalProfile() const = 0;
    /// A separate profile, never saved, for showing the backend's copy beside the local one; null if unreadable.
    virtual std::shared_ptr<T> CreateProfileFromData(const Json& document) const = 0;
};

}  // namespace ottra::backend
