#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Event.h"
#include "core/SceneSingleton.h"
#include "datacache/Archive.h"
#include "datacache/Hashtable.h"
#include "net/Loader.h"

namespace ottra::datacache {

/// Opens the data archive, and serves its files. It takes the newest of three copies: the one shipped with the game,
/// one downloaded earlier, and the file server's. A download is kept only once it has proved whole.
class DataCacheManager final : public SceneSingleton<DataCacheManager> {
public:
    // Seconds.
    static constexpr float REQUEST_HASH_TIMEOUT = 5;
    static constexpr float REQUEST_DATA_TIMEOUT = 30;
    /// A download that takes longer is left for the next start.
    static constexpr float WAITING_FOR_DATA_TIMEOUT = 8;

    /// Calls back once the archive is open, perhaps before it returns. With no usable copy it never does, and the
    /// game goes to the error scene.
    void Init(Ref<ILoader> loader, std::function<void()> clbk);

    /// Absent until a copy is chosen. It is first the local copy's, then that of the copy opened.
    std::optional<int> ArchiveVersion() const { return _archiveVersion; }
    const Event<>& OnUpdateVersion() const { return _onUpdateVersion; }

    /// Unpacks the file of exactly that name anew on each call; nothing when there is none.
    std::optional<Bytes> GetCachedFileData(const std::string& fileName) const;

private:
    /// An encrypted archive whose header can be read.
    struct Copy {
        Bytes file;
        int version;
    };

    Routine Open(std::function<void()> clbk);
    std::optional<Copy> ChooseLocalCopy();
    bool IsCurrent(const Copy& local) const;
    void CompleteDecryptArchive(ByteView file, const std::function<void()>& clbk);

    RoutineHandle LoadData(std::string_view fileName, float timeout, ILoader::OnLoad onLoad);
    void OnArchiveDownloaded(const Bytes& file);

    Ref<ILoader> _loader;
    std::string _shippedDigest;
    std::optional<Hashtable> _hashtable;
    std::optional<Bytes> _download;  ///< Checked, and not yet opened.

    std::optional<Bytes> _payload;
    std::optional<int> _archiveVersion;
    Event<> _onUpdateVersion;
};

using IDataCacheManager = DataCacheManager;

}  // namespace ottra::datacache
