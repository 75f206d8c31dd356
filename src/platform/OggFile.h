/*
 * Ties a vorbisfile decoder to the life of an object, which closes it only if opening succeeded.
 */
#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <filesystem>

namespace ottra::platform {

/// Owns an open Ogg Vorbis decoder.
class OggFile {
public:
    explicit OggFile(const std::filesystem::path& path) : _isOpen(ov_fopen(path.c_str(), &_file) == 0) {}
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;
    ~OggFile() {
        if (_isOpen) {
            ov_clear(&_file);
        }
    }

    bool IsOpen() const { return _isOpen; }
    OggVorbis_File* Handle() { return &_file; }

private:
    // Must stay before _isOpen, whose initializer fills it: in the other order the braces would
    // wipe the opened decoder.
    OggVorbis_File _file{};
    bool _isOpen;
};

}  // namespace ottra::platform
