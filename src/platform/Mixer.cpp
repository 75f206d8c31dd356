/*
 * Mixes sounds for an SDL device whose callback pulls one block at a time through Mix. Play only
 * queues a Stream under a short lock; the next Mix takes it over, and from then on the sound
 * thread opens, decodes and converts it. Game and stream talk through the atomics of MixerTrack,
 * which are read once per block, so a new volume, a pause or a cut-off takes effect with the next
 * block.
 */
#include "platform/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <optional>

#include "platform/OggFile.h"

namespace ottra::platform {
namespace {

constexpr int CHANNELS = 2;
constexpr int FRAMES_PER_BLOCK = 1024;  ///< 23 ms.

}  // namespace

/// One sound on its way from the file to the loudspeaker's format.
class Mixer::Stream {
public:
    // The gain starts at the track's volume, not at 0, so the first block is not faded in.
    Stream(std::filesystem::path path, bool isLooped, std::shared_ptr<MixerTrack> track)
        : _path(std::move(path)), _isLooped(isLooped), _track(std::move(track)), _gain(_track->volume) {}

    bool IsOver() const { return _isOver; }

    void AddTo(std::span<float> output, std::span<float> scratch) {
        const bool isCutOff = _track->isCutOff;
        const bool isHeld = isCutOff || _track->isPaused;
        // Nothing is audible here, so nothing is read: a paused sound keeps its place, and one cut
        // off is over. A held sound that still has gain plays one more block, fading to 0.
        if (isHeld && (_gain == 0 || !_file)) {
            _isOver = isCutOff;
            return;
        }
        const std::size_t count = Read(scratch);
        // The gain glides over the block: a sudden step, or a sudden stop, would click.
        const float target = isHeld ? 0.0f : _track->volume.load();
        // From 1 to 0 over 2048 samples the step is -1/2048: the last sample gets 1/2048, and the
        // next block starts at 0.
        const float step = (target - _gain) / static_cast<float>(output.size());
        for (std::size_t i = 0; i < count; ++i) {
            output[i] += scratch[i] * (_gain + step * static_cast<float>(i));
        }
        _gain = target;
        _isOver = isCutOff || count < output.size();
    }

private:
    /// Fewer samples than asked for mean that the sound has ended.
    std::size_t Read(std::span<float> samples) {
        if (!_file) {
            Open();
        }
        // Open makes no converter for a file that it cannot open; the 0 then ends the sound in
        // AddTo.
        if (!_converter) {
            return 0;
        }
        const auto wanted = static_cast<int>(samples.size_bytes());
        // Resampling changes the number of samples, so decoding goes on until the converter has
        // enough output: 8192 bytes for 2048 samples.
        while (!_isDecoded && SDL_AudioStreamAvailable(_converter.get()) < wanted) {
            DecodeSome();
        }
        const int bytes = SDL_AudioStreamGet(_converter.get(), samples.data(), wanted);
        return static_cast<std::size_t>(std::max(bytes, 0)) / sizeof(float);
    }

    /// Left to the sound thread, since setting a decoder up would cost the frame most of a millisecond.
    void Open() {
        _file.emplace(_path);
        if (_file->IsOpen()) {
            const vorbis_info& info = *ov_info(_file->Handle(), -1);
            _converter.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info.channels),
                                                static_cast<int>(info.rate), AUDIO_F32SYS, CHANNELS, SAMPLE_RATE));
        }
    }

    void DecodeSome() {
        constexpr int IS_BIG_ENDIAN = std::endian::native == std::endian::big;
        std::array<char, 4096> pcm;
        // Signed two-byte samples in the machine's byte order, to match AUDIO_S16SYS in Open.
        const long bytes = ov_read(_file->Handle(), pcm.data(), pcm.size(), IS_BIG_ENDIAN, 2, 1, nullptr);
        if (bytes > 0) {
            SDL_AudioStreamPut(_converter.get(), pcm.data(), static_cast<int>(bytes));
            return;
        }
        // 0 bytes mean the end of the file. Without the check on the position, a looped file that
        // holds no samples would be rewound forever. A rewind does not flush the converter, so the
        // loop runs on without a gap.
        const bool startsOver =
            bytes == 0 && _isLooped && ov_pcm_tell(_file->Handle()) > 0 && ov_pcm_seek(_file->Handle(), 0) == 0;
        if (!startsOver) {
            // Releases the last samples, which the converter holds back for resampling.
            SDL_AudioStreamFlush(_converter.get());
            _isDecoded = true;
        }
    }

    std::filesystem::path _path;
    bool _isLooped;
    std::shared_ptr<MixerTrack> _track;
    float _gain;
    std::optional<OggFile> _file;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> _converter{nullptr, &SDL_FreeAudioStream};
    bool _isDecoded = false;
    bool _isOver = false;
};

Mixer::Mixer() = default;

Mixer::~Mixer() {
    if (_device != 0) {
        // Closing waits for a running callback, so the streams are not destroyed under it.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Mixer::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    SDL_AudioSpec format{};
    format.freq = SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = CHANNELS;
    format.samples = FRAMES_PER_BLOCK;
    format.userdata = this;
    format.callback = [](void* self, Uint8* buffer, int bytes) {
        const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
        static_cast<Mixer*>(self)->Mix({reinterpret_cast<float*>(buffer), count});
    };
    // Asking first spares the player the pages of complaints that opening a missing device prints.
    _device = SDL_GetNumAudioDevices(0) != 0 ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
    if (_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused; this sets the callback going.
    SetMuted(false);
    return true;
}

void Mixer::SetMuted(bool isMuted) {
    SDL_PauseAudioDevice(_device, isMuted);
}

std::shared_ptr<MixerTrack> Mixer::Play(const std::filesystem::path& file, bool isLooped, float volume) {
    auto track = std::make_shared<MixerTrack>();
    track->volume = volume;
    auto stream = std::make_unique<Stream>(file, isLooped, track);
    const std::lock_guard lock(_arrivingLock);
    _arriving.push_back(std::move(stream));
    return track;
}

void Mixer::Mix(std::span<float> output) {
    {
        const std::lock_guard lock(_arrivingLock);
        std::ranges::move(_arriving, std::back_inserter(_streams));
        _arriving.clear();
    }
    std::ranges::fill(output, 0.0f);
    _decoded.resize(output.size());
    for (const auto& stream : _streams) {
        stream->AddTo(output, _decoded);
    }
    std::erase_if(_streams, [](const auto& stream) { return stream->IsOver(); });
    // Sums can leave the range: 0.8 + 0.7 gives 1.5, which is cut to 1.
    for (float& sample : output) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

}  // namespace ottra::platform
