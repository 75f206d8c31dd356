#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ottra {

/// Holds each sound back for a frame, so that repeats become one and a weightier sound can swallow a slighter one:
/// a window that opens drowns the click that opened it. A sound asked for in every frame never plays.
class SoundCutter final : public Component {
public:
    /// The first to wake; empty while there is none.
    static Ref<SoundCutter> Inst() { return m_Inst; }

    /// The usual way to play an effect. Does nothing for the empty name, or without a cutter.
    static void PlaySound(const std::string& soundName, bool isLooped = false, bool isFadeInMusic = false);

private:
    struct sSounds {
        std::string name;
        bool isLooped = false;
        bool isFadeInMusic = false;
        int liveIterations = 2;  ///< Late steps until it plays.
    };

    void OnWake() override;
    void OnLateFrame() override;
    void Request(sSounds sound);
    bool IsPending(std::string_view soundName) const;
    void Drop(std::string_view soundName);

    inline static Ref<SoundCutter> m_Inst;

    std::vector<sSounds> m_Sounds;
};

using ISoundCutter = SoundCutter;
using SoundCutterBase = SoundCutter;

}  // namespace ottra
