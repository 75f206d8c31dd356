#pragma once

#include "base/Lifetime.h"

namespace ottra::windows {

/// What level flow keeps of a result popup, which never closes by itself: it may hide it while the table shows
/// something, show it again, and closes it when it leaves the level.
class ILevelResultWindow : public virtual Lifetime {
public:
    virtual void Close() = 0;
    /// Only the popup's opacity changes; it keeps its place on the window stack.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

using IWinLevelWindow = ILevelResultWindow;
using ILoseLevelWindow = ILevelResultWindow;

}  // namespace ottra::windows
