#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "base/Bytes.h"
#include "engine/Math.h"

namespace ottra {

/// Pixels in memory: red, green, blue and alpha bytes, premultiplied, the top row first.
struct Bitmap {
    static constexpr int CHANNELS = 4;

    int width = 0;
    int height = 0;
    Bytes pixels;

    static Bitmap Filled(int width, int height, Color color = Color::CLEAR);
    /// From the content of a PNG, JPEG or other common picture file; absent when it is none. Safe on any thread.
    static std::optional<Bitmap> Decode(ByteView file);

    std::uint8_t* At(int x, int y) { return pixels.data() + Offset(x, y); }
    const std::uint8_t* At(int x, int y) const { return pixels.data() + Offset(x, y); }

    /// Each new pixel is the mean of the area that it covers. Neither side may grow.
    Bitmap Shrunk(int newWidth, int newHeight) const;
    /// A larger bitmap with this one `offset` pixels from its top left corner, and its edges repeated outwards.
    Bitmap Padded(int offset, int newWidth, int newHeight) const;

    /// Meant for opaque pictures: it writes the channels as they are.
    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * CHANNELS; }
};

}  // namespace ottra
