#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "core/SceneSingleton.h"

namespace ottra {

/// Named locks on the player's input, in four independent sets. Whoever takes a lock releases it by the same id;
/// locks are not counted and never time out. Without an instance nothing can be locked.
///
/// Only the interface set acts by itself, through a layer that swallows every tap. The others are flags that their
/// handlers ask for: gestures for taps on the map, key input for the back key.
class InputLock final : public SceneSingleton<InputLock> {
public:
    /// What an interface lock shows. The screen is darkened only while no lock asks for `NONE`.
    enum class eBackground { NONE, BACKGROUND, BACKGROUND_LOADING_ICON };

    static void Describe(Schema<InputLock>& schema);

    /// Gestures, interface and mouse wheel together. These three leave key input alone.
    static void LockAll(std::string_view id, eBackground background = eBackground::NONE);
    static void UnLockAll(std::string_view id);
    static void UnLockAll_all();

    /// An id that is held already keeps its first background.
    static void LockGui(std::string_view id, eBackground background = eBackground::NONE);
    static void UnLockGui(std::string_view id);
    static void UnLockGui_all();
    static bool IsGuiEnabled();
    static bool IsGuiLockWith(std::string_view id);
    static int GetGuiLockCount();
    static std::vector<std::string> GetAllGuiLocks();

    static void LockGesture(std::string_view id);
    static void UnLockGesture(std::string_view id);
    static void UnLockGesture_all();
    static bool IsGestureEnabled();
    static bool IsGestureLockWith(std::string_view id);
    static int GetGestureLockCount();
    static std::vector<std::string> GetAllGestureLocks();

    static void LockMouseWheel(std::string_view id);
    static void UnLockMouseWheel(std::string_view id);
    static void UnLockMouseWheel_all();
    static bool IsMouseWheelEnabled();
    static std::vector<std::string> GetAllMouseWheelLocks();

    static void LockKeyInput(std::string_view id);
    static void UnLockKeyInput(std::string_view id);
    static void UnLockKeyInput_all();
    static bool IsKeyInputEnabled();

private:
    class LockObj {
    public:
        int Count() const;
        bool Contains(std::string_view key) const;
        bool IsLockedWithBackground(eBackground background) const;
        std::vector<std::string> ToArray() const;

        void Add(std::string_view key, eBackground background = eBackground::NONE);
        void Remove(std::string_view key);
        void Clear();

    private:
        OrderedMap<eBackground, std::vector<std::string>> m_LockObjectsMap;
    };
    using Set = LockObj InputLock::*;

    /// The instance's set, or an empty one.
    static const LockObj& Read(Set set);
    template <class Edit>
    static void Change(Set set, Edit edit);

    void OnWakeAsInstance() override;
    void CheckGuiLayerInput();

    Ref<SceneObject> m_LockCanvas;
    Ref<SceneObject> m_DarkBack;     ///< Optional.
    Ref<SceneObject> m_LoadingIcon;  ///< Optional.
    LockObj m_LockGesture;
    LockObj m_LockGui;
    LockObj m_LockMouseWheel;
    LockObj m_LockKeyInput;
};

}  // namespace ottra
