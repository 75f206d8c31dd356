/*
 * Offers two sources of pixels behind one interface. One keeps a path and decodes the file anew at
 * each `Paint`, which saves memory between calls; the other keeps its pixels and hands out copies.
 */
#include "engine/resources/Picture.h"

#include <stdexcept>
#include <utility>

#include "platform/FileStore.h"

namespace ottra {
namespace {

class FilePicture final : public Picture {
public:
    FilePicture(std::filesystem::path path, int width, int height) : Picture(width, height), _path(std::move(path)) {}

    Bitmap Paint() const override {
        auto bitmap = Bitmap::Decode(AsBytes(platform::ReadWholeFile(_path).value_or("")));
        // The size was given before any pixel was read, and slots are planned from it, so a file
        // of another size is refused like one that cannot be decoded.
        if (!bitmap || bitmap->width != Width() || bitmap->height != Height()) {
            throw std::runtime_error(_path.string() + " is missing or damaged; build the target \"data\" again");
        }
        return std::move(*bitmap);
    }

private:
    std::filesystem::path _path;
};

class MemoryPicture final : public Picture {
public:
    // Bases are initialised before members, so the size is read before the bitmap is moved away.
    explicit MemoryPicture(Bitmap bitmap) : Picture(bitmap.width, bitmap.height), _bitmap(std::move(bitmap)) {}

    Bitmap Paint() const override { return _bitmap; }

private:
    Bitmap _bitmap;
};

}  // namespace

std::shared_ptr<const Picture> Picture::FromFile(std::filesystem::path path, int width, int height) {
    return std::make_shared<FilePicture>(std::move(path), width, height);
}

std::shared_ptr<const Picture> Picture::FromBitmap(Bitmap bitmap) {
    return std::make_shared<MemoryPicture>(std::move(bitmap));
}

}  // namespace ottra
