/*
 * Decodes picture files into premultiplied pixels, scales and pads them, and writes them as PNG.
 * New bitmaps get their buffer from `Filled`, and their rows are then written in place. Because
 * decoding premultiplies, shrinking can average each channel by itself: a fully clear pixel has no
 * colour left to bleed into its neighbours.
 */
#include "engine/resources/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "base/Numbers.h"

namespace ottra {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void CopyPremultiplied(const std::uint8_t* from, std::uint8_t* to, int pixelCount) {
    for (int i = 0; i < pixelCount; ++i, from += Bitmap::CHANNELS, to += Bitmap::CHANNELS) {
        const unsigned alpha = from[3];
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest instead of down: 100 at alpha 130 is 50.98 and
            // becomes 51. At alpha 255 the value stays as it was.
            to[channel] = static_cast<std::uint8_t>((from[channel] * alpha + 127) / 255);
        }
        to[3] = from[3];
    }
}

// The source has three bytes a pixel and the target four. With full alpha, premultiplying would
// change nothing, so the colours are copied straight.
void CopyOpaque(const std::uint8_t* from, std::uint8_t* to, int pixelCount) {
    for (int i = 0; i < pixelCount; ++i, from += 3, to += Bitmap::CHANNELS) {
        std::memcpy(to, from, 3);
        to[3] = 255;
    }
}

/// Calls `take(index, weight)` for the old pixels of a row or column that new pixel `index` covers.
/// The weights add up to 1.
template <class Take>
void ForCovered(int index, int oldCount, int newCount, const Take& take) {
    // In units of which an old pixel has `newCount` and a new one `oldCount`, all edges are whole numbers.
    const int begin = index * oldCount;
    // With 5 old pixels and 2 new ones, new pixel 1 spans 5 to 10. Old pixel 2 spans 4 to 6 and
    // overlaps by 1, pixels 3 and 4 by 2 each, so the weights are 0.2, 0.4 and 0.4.
    const int end = begin + oldCount;
    for (int old = begin / newCount; old * newCount < end; ++old) {
        const int overlap = std::min(end, (old + 1) * newCount) - std::max(begin, old * newCount);
        take(old, static_cast<float>(overlap) / static_cast<float>(oldCount));
    }
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Color color) {
    Bitmap bitmap{width, height, Bytes(static_cast<std::size_t>(width) * height * CHANNELS)};
    if (color.a > 0) {
        // Every channel is multiplied by alpha, so `byte(1)` is the alpha byte itself: at alpha
        // 0.2 it is 51, and so is a full red.
        const auto byte = [&](float channel) { return RoundToInt<std::uint8_t>(channel * color.a * 255); };
        const std::array pixel{byte(color.r), byte(color.g), byte(color.b), byte(1)};
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
            bitmap.pixels[i] = pixel[i % CHANNELS];
        }
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(ByteView file) {
    // A static local is initialised once, even when several threads get here together.
    [[maybe_unused]] static const int READY_FORMATS = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // `SDL_TRUE` makes the loader close the stream. The stream only refers to the bytes of `file`,
    // which are no longer needed once the surface is loaded.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), Count(file)), SDL_TRUE), &SDL_FreeSurface);
    // Backdrops come without alpha, and are too large to be converted twice.
    const bool isOpaque =
        surface && surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get());
    // After this the copy below has just two layouts to deal with. A failed conversion leaves the
    // surface null, which the next check turns into an absent result.
    if (surface && !isOpaque && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w < 1 || surface->h < 1) {
        return std::nullopt;
    }
    Bitmap bitmap = Filled(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // Rows are stepped by the pitch, since SDL may pad them beyond the width.
    for (int y = 0; y < bitmap.height; ++y, row += surface->pitch) {
        (isOpaque ? CopyOpaque : CopyPremultiplied)(row, bitmap.At(0, y), bitmap.width);
    }
    return bitmap;
}

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
    Bitmap result = Filled(newWidth, newHeight);
    // Works in two passes for each new row: the old rows that it covers are blended into this one,
    // which is then blended across. The values stay floats in between, so they are rounded only
    // once, at the end.
    std::vector<float> blendedRow(static_cast<std::size_t>(width) * CHANNELS);
    float* const blended = blendedRow.data();
    for (int y = 0; y < newHeight; ++y) {
        std::ranges::fill(blendedRow, 0.0f);
        ForCovered(y, height, newHeight, [blended, this](int oldY, float weight) {
            const std::uint8_t* row = At(0, oldY);
            for (int i = 0, count = width * CHANNELS; i < count; ++i) {
                blended[i] += static_cast<float>(row[i]) * weight;
            }
        });
        std::uint8_t* target = result.At(0, y);
        for (int x = 0; x < newWidth; ++x) {
            std::array<float, CHANNELS> sum{};
            ForCovered(x, width, newWidth, [&](int oldX, float weight) {
                for (int channel = 0; channel < CHANNELS; ++channel) {
                    sum[channel] += blended[oldX * CHANNELS + channel] * weight;
                }
            });
            for (const float mean : sum) {
                // NOLINTNEXTLINE(bugprone-incorrect-roundings): a mean of bytes is never below 0.
                *target++ = static_cast<std::uint8_t>(mean + 0.5f);
            }
        }
    }
    return result;
}

// The middle of each row is copied whole, so `newWidth` must be at least `offset + width`, and
// this bitmap needs at least one pixel to repeat.
Bitmap Bitmap::Padded(int offset, int newWidth, int newHeight) const {
    Bitmap result = Filled(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        // With offset 2 and height 10, new rows 0 to 2 all read old row 0, and rows from 11 on
        // read row 9.
        const int oldY = std::clamp(y - offset, 0, height - 1);
        for (int x = 0; x < offset; ++x) {
            std::memcpy(result.At(x, y), At(0, oldY), CHANNELS);
        }
        std::memcpy(result.At(offset, y), At(0, oldY), static_cast<std::size_t>(width) * CHANNELS);
        for (int x = offset + width; x < newWidth; ++x) {
            std::memcpy(result.At(x, y), At(width - 1, oldY), CHANNELS);
        }
    }
    return result;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    // The surface borrows the pixels, and freeing it leaves them alone. The cast is there because
    // SDL takes a mutable pointer; saving only reads.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, width * CHANNELS, SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace ottra
