#pragma once

namespace ottra::analytics {

/// Where the tutorial reports its lessons. A step is a lesson's id plus 1.
class IAnalyticsTutorialCatcher {
public:
    virtual ~IAnalyticsTutorialCatcher() = default;

    /// A lesson whose showing counts has begun to show.
    virtual void SendTutorialStepStart(int step) = 0;
    /// A showing of that lesson has been counted in the profile.
    virtual void SendTutorialStepComplete(int step) = 0;
};

}  // namespace ottra::analytics
