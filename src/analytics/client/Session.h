#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/client/ISession.h"

namespace ottra::kvanalytics {

/// Keeps the client's counts in the settings store, each key behind a prefix. Making one counts a session, and notes
/// the first session's time if none is stored yet.
class Session final : public ISession {
public:
    explicit Session(std::string profilePrefix);

    /// What a session keeper of that prefix would answer, without counting a session; absent before the first.
    static std::optional<DateTime> StoredFirstSessionTime(std::string_view profilePrefix);

    bool IsInstallEventSent() const override;
    void SetIsInstallEventSent(bool isSent) override;
    int SessionNumber() const override;
    void IncSessionNumber() override;
    int EventsCount() const override;
    void IncEventsCount() override;
    DateTime FirstSessionTime() const override;

private:
    std::string Key(std::string_view name) const { return _prefix + std::string(name); }

    std::string _prefix;
};

}  // namespace ottra::kvanalytics
