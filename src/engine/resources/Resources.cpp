#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <stdexcept>

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/draw/Material.h"
#include "engine/resources/Picture.h"
#include "engine/text/Font.h"
#include "platform/Platform.h"

namespace ottra::Resources {
namespace {

namespace fs = std::filesystem;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// Lends its glyphs to the fonts that lack them: it has by far the most.
constexpr std::string_view FALLBACK_FONT = "Serif";

/// Something in the built data, which is loaded on its first use.
template <class Source, class Loaded>
struct Entry {
    Source source;
    std::shared_ptr<const Loaded> loaded;
};

using ClipEntries = ByName<Entry<fs::path, AudioClip>>;

/// Each clip of `clips` that opens, with nothing loaded yet.
ClipEntries OpenClips(ClipEntries clips) {
    for (auto& [name, entry] : clips) {
        if (const auto file = platform::SoundFile::Open(entry.source)) {
            entry.loaded = std::make_shared<AudioClip>(name, *file);
        }
    }
    return clips;
}

/// What is known of one folder of built data.
struct Catalogue {
    explicit Catalogue(fs::path root) : folder(std::move(root)) {
        for (const std::string& line : Split(platform::ReadWholeFile(folder / "art/index.txt").value_or(""), "\n")) {
            if (const std::size_t blank = line.find(' '); blank != std::string::npos) {
                sprites[line.substr(0, blank)].source = line.substr(blank + 1);
            }
        }
        std::error_code missing;
        for (const auto& file : fs::recursive_directory_iterator(folder / "audio", missing)) {
            if (file.path().extension() == ".ogg") {
                clips[file.path().stem()].source = file.path();
            }
        }
        // Opening a clip reads its headers and sets a decoder up to learn its length: a fraction of a millisecond from
        // a warm disk cache, far more from a cold disk, in the frame that first plays it. So they are all opened at
        // once, on a thread of their own.
        openedClips = std::async(std::launch::async, OpenClips, clips);
    }

    /// Takes the clips that the thread opened, once it is done, for those that are not open yet.
    void TakeOpenedClips() {
        if (!openedClips.valid() || openedClips.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return;
        }
        for (auto& [name, opened] : openedClips.get()) {
            if (Entry<fs::path, AudioClip>& entry = clips.at(name); !entry.loaded) {
                entry.loaded = std::move(opened.loaded);
            }
        }
    }

    fs::path folder;
    ByName<Entry<std::string, Sprite>> sprites;  ///< The source is the rest of its line in the index.
    ClipEntries clips;
    std::future<ClipEntries> openedClips;  ///< Waited for, if need be, when the catalogue goes.
    ByName<std::shared_ptr<const Font>> fonts;
    ByName<std::weak_ptr<Material>> materials;
};

Catalogue& CurrentCatalogue() {
    static std::optional<Catalogue> catalogue;
    const fs::path& folder = platform::Current().builtData;
    if (!catalogue || catalogue->folder.native() != folder.native()) {
        catalogue.emplace(folder);
    }
    return *catalogue;
}

/// `description` holds the atlas, then pairs of numbers: size, pixels, pivot and the border's two corners.
SpritePtr LoadSprite(const fs::path& folder, const std::string& name, std::string_view description) {
    const std::vector<std::string> words = SplitWords(description);
    const auto pair = [&](std::size_t index) {
        return Vec2(Parse<float>(words.at(1 + 2 * index)).value(), Parse<float>(words.at(2 + 2 * index)).value());
    };
    const glm::ivec2 pixels = pair(1);
    return std::make_shared<Sprite>(Sprite{
        .name = name,
        .size = pair(0),
        .pivot = pair(2),
        .border = {pair(3), pair(4)},
        .picture = Picture::FromFile(folder / "art" / (name + ".png"), pixels.x, pixels.y),
    });
}

}  // namespace

SpritePtr FindSprite(std::string_view name) {
    Catalogue& catalogue = CurrentCatalogue();
    const auto found = catalogue.sprites.find(name);
    if (found == catalogue.sprites.end()) {
        return nullptr;
    }
    auto& entry = found->second;
    if (!entry.loaded) {
        entry.loaded = LoadSprite(catalogue.folder, found->first, entry.source);
    }
    return entry.loaded;
}

SpritePtr GetSprite(std::string_view name) {
    SpritePtr sprite = FindSprite(name);
    if (!sprite) {
        throw std::invalid_argument(fmt::format("There is no sprite '{}' in data/art", name));
    }
    return sprite;
}

std::vector<std::string> SpriteNames(std::string_view atlas) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : CurrentCatalogue().sprites) {
        if (atlas.empty() || entry.source.substr(0, entry.source.find(' ')) == atlas) {
            names.push_back(name);
        }
    }
    return names;
}

AudioClipPtr FindAudioClip(std::string_view name) {
    Catalogue& catalogue = CurrentCatalogue();
    catalogue.TakeOpenedClips();
    const auto found = catalogue.clips.find(name);
    if (found == catalogue.clips.end()) {
        return nullptr;
    }
    auto& entry = found->second;
    if (!entry.loaded) {
        // Asked for before the thread is done: opened here, and the thread's copy is dropped.
        if (const auto file = platform::SoundFile::Open(entry.source)) {
            entry.loaded = std::make_shared<AudioClip>(found->first, *file);
        }
    }
    return entry.loaded;
}

std::shared_ptr<const Font> FindFont(std::string_view name) {
    Catalogue& catalogue = CurrentCatalogue();
    if (const auto found = catalogue.fonts.find(name); found != catalogue.fonts.end()) {
        return found->second;
    }
    const fs::path file = catalogue.folder / "fonts" / name;
    if (!fs::is_regular_file(file)) {
        return nullptr;
    }
    auto font = std::make_shared<Font>(file, name == FALLBACK_FONT ? nullptr : FindFont(FALLBACK_FONT));
    catalogue.fonts.emplace(name, font);
    return font;
}

std::shared_ptr<Material> SharedMaterial(std::string_view name) {
    std::weak_ptr<Material>& known = CurrentCatalogue().materials[std::string(name)];
    auto material = known.lock();
    if (!material) {
        known = material = std::make_shared<Material>();
    }
    return material;
}

std::optional<std::string> ReadAsset(std::string_view name) {
    const platform::FileStore data(platform::Current().builtData);
    for (const std::string_view folder : {"", "strings/"}) {
        for (const std::string_view extension : {".bytes", ".xml", ".json", ".txt"}) {
            if (auto content = data.ReadText(fmt::format("{}{}{}", folder, name, extension))) {
                return content;
            }
        }
    }
    return std::nullopt;
}

}  // namespace ottra::Resources
