/*
 * Queues sounds in the one registered cutter and plays each at its second late step. Until then a
 * new request can remove waiting ones, by repeated name or by the table of rules.
 */
#include "ui/sound/SoundCutter.h"

#include <algorithm>

#include "ui/sound/SoundManager.h"

namespace ottra {
namespace {

struct DeletePrincipe {
    std::string_view baseName;
    std::string_view swallowed;
};

constexpr DeletePrincipe DELETE_PRINCIPES[] = {
    {"show_window", "tap_btn"}, {"hint", "tap_btn"},     {"WindowOpen", "ButtonClick"},
    {"SlideIn", "ButtonClick"}, {"SlideIn", "SlideOut"}, {"DoveCardAppear", "TalonCardCounting"},
};

}  // namespace

void SoundCutter::PlaySound(const std::string& soundName, bool isLooped, bool isFadeInMusic) {
    if (m_Inst && !soundName.empty()) {
        m_Inst->Request({soundName, isLooped, isFadeInMusic});
    }
}

void SoundCutter::OnWake() {
    if (!m_Inst) {
        m_Inst = this;
    }
}

void SoundCutter::OnLateFrame() {
    for (sSounds& sound : m_Sounds) {
        // A sound asked for before frame 1's late step goes from 2 to 1 there and plays in frame
        // 2.
        if (--sound.liveIterations == 0) {
            SoundManager::PlaySound(sound.name, sound.isLooped, sound.isFadeInMusic);
        }
    }
    std::erase_if(m_Sounds, [](const sSounds& sound) { return sound.liveIterations == 0; });
}

void SoundCutter::Request(sSounds sound) {
    // A repeat replaces the waiting request, so its flags count and the wait starts again.
    Drop(sound.name);
    m_Sounds.push_back(std::move(sound));
    // Checks the whole queue, so a click is swallowed whether it came before or after the window's
    // sound.
    for (const DeletePrincipe& rule : DELETE_PRINCIPES) {
        if (IsPending(rule.baseName)) {
            Drop(rule.swallowed);
        }
    }
}

bool SoundCutter::IsPending(std::string_view soundName) const {
    return std::ranges::count(m_Sounds, soundName, &sSounds::name) > 0;
}

void SoundCutter::Drop(std::string_view soundName) {
    std::erase_if(m_Sounds, [soundName](const sSounds& sound) { return sound.name == soundName; });
}

}  // namespace ottra
