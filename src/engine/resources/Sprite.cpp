/*
 * Decodes the file's bytes at once, so bad data shows up here as null; pivot and border keep their
 * defaults.
 */
#include "engine/resources/Sprite.h"

#include <utility>

#include "engine/resources/Picture.h"

namespace ottra {

SpritePtr Sprite::Decode(std::string name, ByteView file) {
    auto bitmap = Bitmap::Decode(file);
    if (!bitmap) {
        return nullptr;
    }
    auto picture = Picture::FromBitmap(std::move(*bitmap));
    return std::make_shared<Sprite>(Sprite{.name = std::move(name), .size = picture->Size(), .picture = picture});
}

}  // namespace ottra
