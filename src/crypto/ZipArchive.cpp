/*
 * Writes and reads ZIP archives in memory through libzip, with smart pointers owning its handles.
 * `Pack` opens an archive over an empty buffer source, adds the files, closes the archive and
 * reads the result back from that source. The two extracting methods open the caller's bytes
 * read-only and share `ListFiles` and `Read`. Input bytes are borrowed, not copied, so they must
 * stay in place until the archive is closed.
 */
#include "crypto/ZipArchive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

#include "crypto/Zip.h"

namespace ottra {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// 1 January 2020 in the format's own date encoding, which knows no time zones.
constexpr zip_uint16_t FIXED_DOS_DATE = (2020 - 1980) << 9 | 1 << 5 | 1;

Source SourceOver(ByteView data) {
    return {zip_source_buffer_create(data.data(), data.size(), 0, nullptr), zip_source_free};
}

// On success `zip_open_from_source` takes over a reference, so one is added and both owners can
// let go of theirs. The extracting methods rely on this when they pass a temporary source, and
// `Pack` when it reads `target` after closing.
Archive Open(const Source& source, int flags) {
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    if (archive) {
        zip_source_keep(source.get());  // The archive took over the caller's reference.
    }
    return archive;
}

/// The entries that are files, in stored order.
std::vector<zip_stat_t> ListFiles(const Archive& archive) {
    // The names in these entries point into the archive, so the list is good just while that is
    // open.
    std::vector<zip_stat_t> files;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) == 0 && entry.name &&
            !std::string_view(entry.name).ends_with('/')) {
            files.push_back(entry);
        }
    }
    return files;
}

std::optional<Bytes> Read(const Archive& archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), entry.index, 0),
                                                                  zip_fclose);
    // The size is the archive's own claim, so it is checked before memory is set aside for it.
    if (!file || entry.size > Zip::MAX_UNPACKED_SIZE) {
        return std::nullopt;
    }
    // The checksum is tested only by a read that reaches the end of the file.
    Bytes data(entry.size + 1);
    // For a 5-byte file the buffer holds 6: the first read must return 5 and the second 0. A wrong
    // length or checksum fails one of the two.
    const bool isWhole = zip_fread(file.get(), data.data(), data.size()) == static_cast<zip_int64_t>(entry.size) &&
                         zip_fread(file.get(), &data.back(), 1) == 0;
    data.pop_back();
    return isWhole ? std::optional(std::move(data)) : std::nullopt;
}

void Add(const Archive& archive, const ZipArchive::File& file) {
    Source source = SourceOver(file.data);
    // Without an overwrite flag, a repeated name fails here. Until the call succeeds `source`
    // still owns its handle, and frees it if we throw.
    const zip_int64_t index = zip_file_add(archive.get(), file.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        throw std::runtime_error("Can't pack " + file.name + ": " + zip_strerror(archive.get()));
    }
    (void)source.release();  // The archive owns it now.
    zip_file_set_dostime(archive.get(), static_cast<zip_uint64_t>(index), 0, FIXED_DOS_DATE, 0);
}

Bytes ReadBack(const Source& source) {
    zip_stat_t written;
    if (zip_source_stat(source.get(), &written) != 0 || zip_source_open(source.get()) != 0) {
        return {};  // An archive without files is never written.
    }
    Bytes data(written.size);
    zip_source_read(source.get(), data.data(), data.size());
    zip_source_close(source.get());
    return data;
}

}  // namespace

Bytes ZipArchive::Pack(std::span<const File> files) {
    const Source target = SourceOver({});
    Archive archive = Open(target, ZIP_TRUNCATE);
    if (!archive) {
        throw std::runtime_error("Can't start a ZIP archive");
    }
    for (const File& file : files) {
        Add(archive, file);
    }
    // Compression and writing happen in `zip_close`. If it fails, the archive stays open and
    // `archive` discards it as the exception leaves.
    if (zip_close(archive.get()) != 0) {
        throw std::runtime_error(std::string("Can't finish the ZIP archive: ") + zip_strerror(archive.get()));
    }
    (void)archive.release();  // Closing freed it.
    return ReadBack(target);
}

std::optional<Bytes> ZipArchive::Extract(ByteView archive, const std::string& name) {
    if (const Archive opened = Open(SourceOver(archive), ZIP_RDONLY)) {
        for (const zip_stat_t& entry : ListFiles(opened)) {
            if (entry.name == name) {
                return Read(opened, entry);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::vector<ZipArchive::File>> ZipArchive::ExtractAll(ByteView archive) {
    const Archive opened = Open(SourceOver(archive), ZIP_RDONLY);
    if (!opened) {
        return std::nullopt;
    }
    std::vector<File> files;
    for (const zip_stat_t& entry : ListFiles(opened)) {
        std::optional<Bytes> data = Read(opened, entry);
        // One unreadable file rejects the whole archive, so the caller does not get a partial
        // list.
        if (!data) {
            return std::nullopt;
        }
        files.push_back({entry.name, std::move(*data)});
    }
    return files;
}

}  // namespace ottra
