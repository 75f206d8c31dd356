/*
 * Schedules local reminders when the game loses focus. `OnFocus` checks that the component is
 * initialised and reminders are switched on, then `ScheduleAll` creates the retention reminders
 * and, if a harvest is pending, one for that. `PickText` chooses the wording.
 */
#include "social/ConcreteNotifications.h"

#include <cmath>

#include "base/Assert.h"
#include "core/notifications/LocalNotificationsManager.h"
#include "platform/Platform.h"

namespace ottra {

void ConcreteNotifications::OnFocus(bool hasFocus) {
    if (!hasFocus && _isInit && platform::Current().settings.GetInt(SETTING, 1) != 0) {
        ScheduleAll();
    }
}

void ConcreteNotifications::ScheduleAll() {
    const Ref<LocalNotificationsManager> notifications = LocalNotificationsManager::Inst();
    if (!notifications || !_conf || !_harvestingManager || !_timeSystem) {
        return;
    }
    platform::Random random(platform::Random::FreshSeed());
    const auto& texts = _conf->Notifications();
    const DateTime now = _timeSystem->Time();

    const auto retentionTexts = texts.NotifRetantionTexts();
    for (const int days : texts.NotifRetantionDays()) {
        // The text is drawn anew for each day. Days 1 and 3 give two reminders, 24 and 72 hours
        // from now, perhaps with different texts.
        if (const auto text = PickText(retentionTexts, random, "retention")) {
            notifications->CreateNotification(TITLE, *text, now + TimeSpan::FromDays(days));
        }
    }

    // The retention reminders are already created here, so leaving early drops only the harvest
    // one.
    if (!_harvestingManager->Enable()) {
        return;
    }
    // The wait is measured against `TimeUtc()` and then added to `Time()`, so an offset between
    // the two clocks does not change it. Fractions are cut: 90.7 seconds become 90, while 0.9
    // becomes 0 and gives no reminder, as does a harvest time already past.
    const double seconds = std::trunc((_harvestingManager->Time() - _timeSystem->TimeUtc()).TotalSeconds());
    if (seconds < 1) {
        return;
    }
    if (const auto text = PickText(texts.NotifHarvestingTexts(), random, "harvest")) {
        notifications->CreateNotification(TITLE, *text, now + TimeSpan::FromSeconds(seconds));
    }
}

std::optional<std::string> ConcreteNotifications::PickText(const std::vector<std::string>& texts,
                                                           platform::Random& random, std::string_view kind) {
    // The lists come with downloaded data and may be empty; that kind of reminder is then left out.
    if (!Assert::Check(!texts.empty(), "ConcreteNotifications: no {} texts", kind)) {
        return std::nullopt;
    }
    const int r = random.Next();
    // The check above keeps the divisor from being zero. The cast keeps the index within the list
    // whatever the sign of the draw: with three texts, 7 picks index 1.
    return texts[static_cast<std::size_t>(r) % texts.size()];
}

}  // namespace ottra
