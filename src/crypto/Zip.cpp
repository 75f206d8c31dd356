/*
 * Packs and unpacks gzip data through one shared loop, `Pump`, which is given zlib's own step
 * function. The callers set up the stream and free it, while `Pump` feeds it the input and grows
 * the output. A stream that does not reach its end gives nothing, which `ZipData` turns into an
 * exception.
 */
#include "crypto/Zip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <new>

namespace ottra {
namespace {

constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;  ///< zlib's way to ask for the gzip header and trailer.
constexpr int MEMORY_LEVEL = 8;                   ///< zlib's default.
constexpr uInt CHUNK_SIZE = 16 * 1024;

/// Runs `step` (`deflate` or `inflate`) over the input until the stream ends.
std::optional<Bytes> Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, ByteView input) {
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());

    Bytes output;
    int status = Z_OK;
    while (status == Z_OK && output.size() < Zip::MAX_UNPACKED_SIZE) {
        // Growing may move the buffer, so `next_out` is set anew on every pass. An output of
        // 20,000 bytes takes two, at sizes 16,384 and 32,768, and is then cut to length.
        output.resize(stream.total_out + CHUNK_SIZE);
        stream.next_out = output.data() + stream.total_out;
        stream.avail_out = CHUNK_SIZE;
        status = step(&stream, flush);
    }
    output.resize(stream.total_out);
    return status == Z_STREAM_END ? std::optional(std::move(output)) : std::nullopt;
}

}  // namespace

Bytes Zip::ZipData(ByteView data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    // Frees zlib's state on every way out, also when growing the output throws.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);
    std::optional<Bytes> packed = Pump(stream, deflate, Z_FINISH, data);
    if (!packed) {
        throw std::bad_alloc();
    }
    return std::move(*packed);
}

std::optional<Bytes> Zip::UnZipData(ByteView data) {
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK) {
        return std::nullopt;
    }
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, data);
}

}  // namespace ottra
