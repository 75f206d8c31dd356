#pragma once

#include <string>

#include "engine/scene/Component.h"

// Components with which a layout makes a sound without any code.

namespace ottra {

/// Sounds whenever its object is switched on.
class EnableSound final : public Component {
public:
    static void Describe(Schema<EnableSound>& schema);

private:
    void OnEnable() override;

    std::string m_SoundName;
};

/// Sounds when the window on its object begins to open.
class WindowSound final : public Component {
public:
    static void Describe(Schema<WindowSound>& schema);

private:
    void OnWake() override;

    std::string m_WindowOpenSoundName = "WindowOpen";
};

/// Plays a track from its beginning.
class PlayMusicOnStart final : public Component {
public:
    static void Describe(Schema<PlayMusicOnStart>& schema);

private:
    void OnStart() override;

    std::string m_MusicName;
};

}  // namespace ottra
