/*
 * Plays the star animation that matches a count and passes its completion on to the caller. Create
 * checks the count and instantiates the layout, and Init then starts the trigger on the new
 * component's controller.
 */
#include "game/EndLevelStars.h"

#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "ui/sound/SoundCutter.h"

namespace ottra::game {
namespace {

const char* TriggerFor(int starsCount) {
    switch (starsCount) {
        case 1: return EndLevelStars::TRIGGER_1STAR;
        case 2: return EndLevelStars::TRIGGER_2STAR;
        case 3: return EndLevelStars::TRIGGER_3STAR;
        // The null result doubles as the range check in Create: 0 or 4 stars call back at once and
        // build no layout, so Init gets a count with a trigger.
        default: return nullptr;
    }
}

}  // namespace

void EndLevelStars::Describe(Schema<EndLevelStars>& schema) {
    schema.Required("controller", &EndLevelStars::_controller);
    schema.Handler("OnStarLand", &EndLevelStars::OnStarLand);
}

void EndLevelStars::Create(int starsCount, std::function<void()> onComplete) {
    if (!TriggerFor(starsCount)) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    Instantiate(LAYOUT).GetComponent<EndLevelStars>()->Init(starsCount, std::move(onComplete));
}

void EndLevelStars::Init(int starsCount, std::function<void()> onComplete) {
    _controller->SetTrigger(TriggerFor(starsCount), END_STATE, [this, onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
        // Switched off only once the end state is reached, after the caller's callback.
        _controller->SetAnimatorEnable(false);
    });
}

void EndLevelStars::OnStarLand() {
    SoundCutter::PlaySound("StarLand");
}

}  // namespace ottra::game
