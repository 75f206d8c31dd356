#pragma once

#include <memory>
#include <string>

#include "engine/resources/ResourceCodecs.h"
#include "platform/Audio.h"

namespace ottra {

/// A sound or a piece of music, from `Resources::FindAudioClip`.
struct AudioClip {
    std::string name;
    platform::SoundFile file;
};

/// Null is no clip. In a layout, a field of this type takes the clip's name.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace ottra
