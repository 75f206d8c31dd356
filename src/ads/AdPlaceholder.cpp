/*
 * Runs the placeholder ad from opening to its single closing report. Show creates it from the
 * layout and stores the callback, and OnFrame counts down. The close button, the back key and
 * destruction all meet in OnCloseClick.
 */
#include "ads/AdPlaceholder.h"

#include <cmath>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/strings/StringManager.h"

namespace ottra::ad {

void AdPlaceholder::Describe(Schema<AdPlaceholder>& schema) {
    schema.Required("countdown", &AdPlaceholder::_countdown);
    schema.Handler("OnCloseClick", &AdPlaceholder::OnCloseClick);
}

Ref<AdPlaceholder> AdPlaceholder::Show(std::function<void(bool isWatched)> onClosed) {
    Ref<AdPlaceholder> placeholder;
    try {
        placeholder = Instantiate<AdPlaceholder>(LAYOUT);
    } catch (const std::exception& error) {
        // A layout that fails to load becomes a null result, and onClosed is not called; the
        // caller has to report the failure.
        Log::Warning("AdPlaceholder.Show: {}", error.what());
        return nullptr;
    }
    placeholder->_onClosed = std::move(onClosed);
    placeholder->ShowCountdown();
    return placeholder;
}

void AdPlaceholder::OnFrame() {
    if (_secondsLeft > 0) {
        _secondsLeft -= Time::UnscaledDelta();
        ShowCountdown();
    }
    if (Input::WasBackPressed()) {
        OnCloseClick();
    }
}

void AdPlaceholder::ShowCountdown() {
    // Rounded up, so 4.2 seconds left shows 5 and the closing text appears only when the time is
    // really up.
    const int seconds = static_cast<int>(std::ceil(std::max(_secondsLeft, 0.0f)));
    _countdown->SetText(seconds > 0 ? ReplaceAll(GetString("AD_PLACEHOLDER_WAIT"), "[n]", std::to_string(seconds))
                                    : GetString("AD_PLACEHOLDER_DONE"));
}

void AdPlaceholder::OnCloseClick() {
    // Taking the callback out first makes later calls do nothing, including the one from OnDestroy
    // that follows Destroy.
    if (auto onClosed = std::exchange(_onClosed, nullptr)) {
        Object().Destroy();
        onClosed(_secondsLeft <= 0);
    }
}

void AdPlaceholder::OnDestroy() {
    // An ad destroyed from elsewhere still reports its end.
    OnCloseClick();
}

}  // namespace ottra::ad
