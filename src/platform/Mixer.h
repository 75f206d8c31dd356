#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace ottra::platform {

/// What the game and the sound thread share about one playing sound.
struct MixerTrack {
    std::atomic<float> volume = 1;
    std::atomic<bool> isPaused = false;
    std::atomic<bool> isCutOff = false;
};

/// Decodes the playing sounds and adds them up, on the sound device's own thread.
class Mixer {
public:
    static constexpr int SAMPLE_RATE = 44100;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Starts feeding the machine's sound device; false when it has none.
    bool OpenDevice();
    void SetMuted(bool isMuted);

    std::shared_ptr<MixerTrack> Play(const std::filesystem::path& file, bool isLooped, float volume);

    /// Produces the next stretch of sound, as pairs of left and right samples.
    void Mix(std::span<float> output);

private:
    class Stream;

    std::uint32_t _device = 0;
    std::vector<std::unique_ptr<Stream>> _streams;  ///< The sound thread's own.
    std::vector<float> _decoded;
    /// Sounds that the game has started since the last `Mix`. They pass through a lock of their own, which the sound
    /// thread holds only to take them: the device's lock would keep the game waiting while a whole block is decoded.
    std::mutex _arrivingLock;
    std::vector<std::unique_ptr<Stream>> _arriving;
};

}  // namespace ottra::platform
