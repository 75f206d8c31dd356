#pragma once

#include <string>

namespace ottra::tutorial {

/// An input lock that a lesson holds for as long as this object lives, or until `Release`. Keep it as a member of the
/// lesson, or as a local of a routine on the overlay: the lock then cannot outlast the lesson or the showing.
class TutorialInputLock {
public:
    /// ALL locks taps, gestures and the mouse wheel, with no darkening; KEY locks the back key alone.
    enum class eKind { ALL, KEY };

    TutorialInputLock() = default;
    explicit TutorialInputLock(std::string id, eKind kind = eKind::ALL);
    TutorialInputLock(TutorialInputLock&& other) noexcept;
    TutorialInputLock& operator=(TutorialInputLock&& other) noexcept;
    TutorialInputLock(const TutorialInputLock&) = delete;
    TutorialInputLock& operator=(const TutorialInputLock&) = delete;
    ~TutorialInputLock();

    bool IsHeld() const { return !_id.empty(); }
    /// Does nothing when nothing is held.
    void Release();

private:
    std::string _id;  ///< Empty when nothing is held.
    eKind _kind = eKind::ALL;
};

}  // namespace ottra::tutorial
