#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/AudioClip.h"
#include "engine/resources/Sprite.h"

namespace ottra {

class Font;
struct Material;

/// The game's built data, by name. `Find` answers null for a name that is not there, `Get` throws.
/// Looking up is cheap and gives the same object each time; it needs a platform, but no engine.
namespace Resources {

SpritePtr FindSprite(std::string_view name);
SpritePtr GetSprite(std::string_view name);
/// Sorted. With an `atlas`, only the sprites of that top folder of data/art.
std::vector<std::string> SpriteNames(std::string_view atlas = {});

AudioClipPtr FindAudioClip(std::string_view name);

/// "Body" is Quicksand bold, "Light" Quicksand medium, "Title" Lobster Two bold and "Serif" Vollkorn bold.
std::shared_ptr<const Font> FindFont(std::string_view name);

/// The material that everyone who names it shares. It starts neutral, and lasts while anyone holds it.
std::shared_ptr<Material> SharedMaterial(std::string_view name);

/// The content of a text or binary asset, named without its extension: "strings_en", "_archivedata", or one in a
/// folder, such as "LantreeLevels/1-1". Read anew each time; absent when there is none.
std::optional<std::string> ReadAsset(std::string_view name);

}  // namespace Resources
}  // namespace ottra
