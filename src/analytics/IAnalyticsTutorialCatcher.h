#pragma once

#include "base/Event.h"

namespace ottra::analytics {

using dOnTutorialStep = Event<int>;
using dOnTutorialFinish = Event<>;

/// Where the lessons report their steps. Each report raises its event at once; no analytics event comes of them.
class IAnalyticsTutorialCatcher {
public:
    virtual ~IAnalyticsTutorialCatcher() = default;

    /// `step`: the stage's id plus 1.
    virtual void SendTutorialStepStart(int step);
    virtual void SendTutorialStepComplete(int step);
    virtual void SendTutorialComplete();

    const dOnTutorialStep& OnTutorialStepStart() const { return _onTutorialStepStart; }
    const dOnTutorialStep& OnTutorialStepComplete() const { return _onTutorialStepComplete; }
    const dOnTutorialFinish& OnTutorialFinish() const { return _onTutorialFinish; }

private:
    dOnTutorialStep _onTutorialStepStart;
    dOnTutorialStep _onTutorialStepComplete;
    dOnTutorialFinish _onTutorialFinish;
};

}  // namespace ottra::analytics
