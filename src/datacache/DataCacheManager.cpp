/*
 * Picks the data archive to use and keeps its decrypted payload in memory. Init starts Open, a
 * coroutine that chooses between the shipped and the cached copy, fetches the server's hash table,
 * and downloads the archive if the table shows a different one. CompleteDecryptArchive then fills
 * _payload, from which GetCachedFileData extracts files. A download that arrives within the wait
 * reaches Open through _download; a later one is only cached.
 */
#include "datacache/DataCacheManager.h"

#include <utility>

#include "base/Assert.h"
#include "core/CheatsDefine.h"
#include "core/Error.h"
#include "crypto/Digest.h"
#include "crypto/ZipArchive.h"
#include "platform/Platform.h"

namespace ottra::datacache {

namespace {

/// The digest of the shipped archive at the time when the cached one was downloaded.
constexpr std::string_view CACHED_OVER_KEY = "DATA_CACHE_SHIPPED_DIGEST";

/// The archive's version, if all of it is intact.
std::optional<int> CheckedVersion(ByteView file) {
    const auto archive = TryDecrypt(file, CheatsDefine::DATA_CACHE_MANAGER_KEY());
    return archive ? std::optional(archive->version) : std::nullopt;
}

}  // namespace

void DataCacheManager::Init(Ref<ILoader> loader, std::function<void()> clbk) {
    _loader = std::move(loader);
    // Open takes the callback by value, so the coroutine still owns it after Init returns.
    StartRoutine(Open(std::move(clbk)));
}

std::optional<Bytes> DataCacheManager::GetCachedFileData(const std::string& fileName) const {
    if (!Assert::Check(_payload.has_value(), "Not loaded data")) {
        return std::nullopt;
    }
    return ZipArchive::Extract(*_payload, fileName);
}

Routine DataCacheManager::Open(std::function<void()> clbk) {
    const std::optional<Copy> local = ChooseLocalCopy();
    if (!local) {
        ErrorManager::Error(ErrorLoadDataAchive{});
        co_return;
    }
    _archiveVersion = local->version;
    _onUpdateVersion.Raise();

    co_await LoadData(ARCHIVE_DATA_HASH_FILE_NAME, REQUEST_HASH_TIMEOUT,
                      Guard([this](const Bytes& text) { _hashtable = Hashtable::Parse(AsText(text)); }));

    if (!IsCurrent(*local)) {
        const RoutineHandle download = LoadData(ARCHIVE_DATA_FILE_NAME, REQUEST_DATA_TIMEOUT,
                                                Guard([this](const Bytes& file) { OnArchiveDownloaded(file); }));
        // The request may take 30 seconds, but opening waits only 8; after that the local copy is
        // used.
        for (float waited = 0; download.IsRunning() && waited < WAITING_FOR_DATA_TIMEOUT;
             waited += Time::UnscaledDelta()) {
            co_await NextFrame{};
        }
    }
    // The exchange empties _download, so the encrypted file is not kept beside the opened payload.
    CompleteDecryptArchive(std::exchange(_download, std::nullopt).value_or(local->file), clbk);
}

std::optional<DataCacheManager::Copy> DataCacheManager::ChooseLocalCopy() {
    platform::Platform& machine = platform::Current();
    Bytes shipped = ToBytes(platform::ReadWholeFile(machine.builtData / ARCHIVE_DATA_FILE_NAME).value_or(""));
    const auto shippedVersion = ReadVersionSignature(shipped, CheatsDefine::DATA_CACHE_MANAGER_KEY());
    if (!shippedVersion) {
        return std::nullopt;
    }
    _shippedDigest = ToHex(Md5(shipped));

    if (auto cached = machine.files.Read(ARCHIVE_DATA_FILE_NAME)) {
        // At equal versions the download is the newer one, unless the game has been rebuilt with other data since.
        const bool isShippedUnchanged = machine.settings.GetString(CACHED_OVER_KEY, _shippedDigest) == _shippedDigest;
        const auto version = CheckedVersion(*cached);
        // An unreadable cached file gives an empty version, which compares below any other, so it
        // is removed like an older one. With 7 shipped, a cached 8 wins outright, and a cached 7
        // only while the shipped digest matches the saved one.
        if (version > shippedVersion || (version == shippedVersion && isShippedUnchanged)) {
            return Copy{std::move(*cached), *version};
        }
        Assert::Check(machine.files.Remove(ARCHIVE_DATA_FILE_NAME), "Incorrect save file to cache");
    }
    return Copy{std::move(shipped), *shippedVersion};
}

bool DataCacheManager::IsCurrent(const Copy& local) const {
    const auto served = _hashtable ? _hashtable->GetVersion(ARCHIVE_DATA_FILE_NAME) : std::nullopt;
    // With local version 7, a served 6 counts as current, which rules out a downgrade; a served 7
    // with another MD5 does not. No table or no entry also counts as current.
    return !served || *served < local.version || _hashtable->TestHash(ARCHIVE_DATA_FILE_NAME, Md5(local.file));
}

void DataCacheManager::CompleteDecryptArchive(ByteView file, const std::function<void()>& clbk) {
    auto archive = TryDecrypt(file, CheatsDefine::DATA_CACHE_MANAGER_KEY());
    if (!archive) {
        // Open has already set this to the local copy's version, which must not outlast the
        // failure.
        _archiveVersion.reset();
        ErrorManager::Error(ErrorLoadDataAchive{});
        return;
    }
    // Version and payload are in place before the event and the callback, so both can read files
    // at once.
    _archiveVersion = archive->version;
    _payload = std::move(archive->payload);
    _onUpdateVersion.Raise();
    if (clbk) {
        clbk();
    }
}

RoutineHandle DataCacheManager::LoadData(std::string_view fileName, float timeout, ILoader::OnLoad onLoad) {
    const std::string folder = CheatsDefine::DATA_CACHE_MANAGER_DATA_URL();
    if (folder.empty() || CheatsDefine::USE_ONLY_INBUILD_CONFIG) {
        return {};
    }

    // A failure only means that the local copy serves; handling it here keeps it from counting as a lost connection.
    const auto ignoreFailure = [](const std::string&) {};
    return _loader->Load(folder + std::string(fileName), std::nullopt, {}, std::move(onLoad), ignoreFailure, timeout);
}

void DataCacheManager::OnArchiveDownloaded(const Bytes& file) {
    if (!CheckedVersion(file)) {
        return;
    }

    platform::Platform& machine = platform::Current();
    // The digest is saved only once the file is, since it tells which shipped archive that file
    // was downloaded over.
    if (Assert::Check(machine.files.Write(ARCHIVE_DATA_FILE_NAME, file), "Incorrect save file to cache")) {
        machine.settings.SetString(CACHED_OVER_KEY, _shippedDigest);
    }
    // An archive that is already open stays in use, and the new one waits on disk.
    if (!_payload) {
        _download = file;
    }
}

}  // namespace ottra::datacache
