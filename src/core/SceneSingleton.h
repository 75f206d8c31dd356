#pragma once

#include "engine/scene/Component.h"

namespace ottra {

/// A component of which only one lives at a time: `class Clock final : public SceneSingleton<Clock>`.
/// The first to wake becomes `Inst()`. A later one destroys its own object and never starts.
template <class T>
class SceneSingleton : public Component {
public:
    /// Empty while there is none.
    static Ref<T> Inst() { return _inst; }

protected:
    /// In place of `OnWake`, and only for the one that stays.
    virtual void OnWakeAsInstance() {}

    bool IsInstance() const { return _inst.Token() == Token(); }

private:
    // Only `T` derives from it, so that `class Clock : public SceneSingleton<Timer>` cannot compile.
    SceneSingleton() = default;
    friend T;

    void OnWake() final {
        if (_inst) {
            SetEnabled(false);
            Object().Destroy();
            return;
        }
        _inst = static_cast<T*>(this);
        OnWakeAsInstance();
    }

    inline static Ref<T> _inst;
};

}  // namespace ottra
