/*
 * Keeps four sets of named locks and answers whether each kind of input is free. The static calls
 * reach a set through Read or Change, which take a member pointer and apply it to the singleton.
 * Change edits the set and then has CheckGuiLayerInput bring the scene objects into line with the
 * interface set. Within a set, LockObj files each id under the background it asked for and holds
 * it only once.
 */
#include "ui/InputLock.h"

#include <algorithm>

#include "base/Assert.h"
#include "base/Numbers.h"
#include "engine/schema/Schema.h"

namespace ottra {

void InputLock::Describe(Schema<InputLock>& schema) {
    schema.Field("lockCanvas", &InputLock::m_LockCanvas);
    schema.Field("darkBack", &InputLock::m_DarkBack);
    schema.Field("loadingIcon", &InputLock::m_LoadingIcon);
}

void InputLock::OnWakeAsInstance() {
    // The canvas is the one object that must be wired: CheckGuiLayerInput skips an absent object
    // silently, so interface locks would be counted without blocking a tap.
    Assert::Check(m_LockCanvas != nullptr, "");
}

const InputLock::LockObj& InputLock::Read(Set set) {
    // Static because a reference to it is returned. Without an instance the queries therefore
    // report no locks, and input counts as enabled.
    static const LockObj NO_LOCKS;
    return Inst() ? (*Inst()).*set : NO_LOCKS;
}

// Runs the edit at once, so the callers' lambdas may capture their arguments by reference. Without
// an instance the edit is dropped. The layer is refreshed after a change to any set, though only
// the interface set affects it.
template <class Edit>
void InputLock::Change(Set set, Edit edit) {
    if (const Ref<InputLock> locks = Inst()) {
        edit((*locks).*set);
        locks->CheckGuiLayerInput();
    }
}

void InputLock::CheckGuiLayerInput() {
    const auto show = [](const Ref<SceneObject>& object, bool isShown) {
        if (object) {
            object->SetActive(isShown);
        }
    };
    show(m_LockCanvas, m_LockGui.Count() > 0);
    // One lock with BACKGROUND and another with NONE leave the screen undarkened; once the NONE
    // lock is released, the dark back appears.
    show(m_DarkBack, !m_LockGui.IsLockedWithBackground(eBackground::NONE));
    // A single lock asking for the icon is enough, whatever the others ask for.
    show(m_LoadingIcon, m_LockGui.IsLockedWithBackground(eBackground::BACKGROUND_LOADING_ICON));
}

void InputLock::LockAll(std::string_view id, eBackground background) {
    LockGesture(id);
    LockGui(id, background);
    LockMouseWheel(id);
}

void InputLock::UnLockAll(std::string_view id) {
    UnLockGesture(id);
    UnLockGui(id);
    UnLockMouseWheel(id);
}

// Drops the locks of every holder, not just the caller's. A holder that releases its id afterwards
// does no harm, since removing an unknown id changes nothing.
void InputLock::UnLockAll_all() {
    UnLockGesture_all();
    UnLockGui_all();
    UnLockMouseWheel_all();
}

void InputLock::LockGui(std::string_view id, eBackground background) {
    Change(&InputLock::m_LockGui, [&](LockObj& set) { set.Add(id, background); });
}

void InputLock::UnLockGui(std::string_view id) {
    Change(&InputLock::m_LockGui, [&](LockObj& set) { set.Remove(id); });
}

void InputLock::UnLockGui_all() {
    Change(&InputLock::m_LockGui, [](LockObj& set) { set.Clear(); });
}

bool InputLock::IsGuiEnabled() {
    return Read(&InputLock::m_LockGui).Count() == 0;
}

bool InputLock::IsGuiLockWith(std::string_view id) {
    return Read(&InputLock::m_LockGui).Contains(id);
}

int InputLock::GetGuiLockCount() {
    return Read(&InputLock::m_LockGui).Count();
}

std::vector<std::string> InputLock::GetAllGuiLocks() {
    return Read(&InputLock::m_LockGui).ToArray();
}

void InputLock::LockGesture(std::string_view id) {
    // Add files the id under NONE by default; only the interface set's backgrounds are ever looked
    // at.
    Change(&InputLock::m_LockGesture, [&](LockObj& set) { set.Add(id); });
}

void InputLock::UnLockGesture(std::string_view id) {
    Change(&InputLock::m_LockGesture, [&](LockObj& set) { set.Remove(id); });
}

void InputLock::UnLockGesture_all() {
    Change(&InputLock::m_LockGesture, [](LockObj& set) { set.Clear(); });
}

bool InputLock::IsGestureEnabled() {
    return Read(&InputLock::m_LockGesture).Count() == 0;
}

bool InputLock::IsGestureLockWith(std::string_view id) {
    return Read(&InputLock::m_LockGesture).Contains(id);
}

int InputLock::GetGestureLockCount() {
    return Read(&InputLock::m_LockGesture).Count();
}

std::vector<std::string> InputLock::GetAllGestureLocks() {
    return Read(&InputLock::m_LockGesture).ToArray();
}

void InputLock::LockMouseWheel(std::string_view id) {
    Change(&InputLock::m_LockMouseWheel, [&](LockObj& set) { set.Add(id); });
}

void InputLock::UnLockMouseWheel(std::string_view id) {
    Change(&InputLock::m_LockMouseWheel, [&](LockObj& set) { set.Remove(id); });
}

void InputLock::UnLockMouseWheel_all() {
    Change(&InputLock::m_LockMouseWheel, [](LockObj& set) { set.Clear(); });
}

bool InputLock::IsMouseWheelEnabled() {
    return Read(&InputLock::m_LockMouseWheel).Count() == 0;
}

std::vector<std::string> InputLock::GetAllMouseWheelLocks() {
    return Read(&InputLock::m_LockMouseWheel).ToArray();
}

void InputLock::LockKeyInput(std::string_view id) {
    Change(&InputLock::m_LockKeyInput, [&](LockObj& set) { set.Add(id); });
}

void InputLock::UnLockKeyInput(std::string_view id) {
    Change(&InputLock::m_LockKeyInput, [&](LockObj& set) { set.Remove(id); });
}

void InputLock::UnLockKeyInput_all() {
    Change(&InputLock::m_LockKeyInput, [](LockObj& set) { set.Clear(); });
}

bool InputLock::IsKeyInputEnabled() {
    return Read(&InputLock::m_LockKeyInput).Count() == 0;
}

int InputLock::LockObj::Count() const {
    int count = 0;
    for (const auto& [background, ids] : m_LockObjectsMap) {
        // Qualified because the member Count would otherwise hide the free function.
        count += ottra::Count(ids);
    }
    return count;
}

// Searches under every background, because the caller does not know which one the id was filed
// under.
bool InputLock::LockObj::Contains(std::string_view key) const {
    return std::ranges::any_of(m_LockObjectsMap,
                               [key](const auto& entry) { return std::ranges::count(entry.second, key) > 0; });
}

bool InputLock::LockObj::IsLockedWithBackground(eBackground background) const {
    const auto* ids = m_LockObjectsMap.Find(background);
    // Remove and Clear leave empty lists behind, so finding the key does not yet mean that a lock
    // is held.
    return ids != nullptr && !ids->empty();
}

// Returns copies grouped by background, so the order is not that in which the locks were taken,
// and later changes do not touch the result.
std::vector<std::string> InputLock::LockObj::ToArray() const {
    std::vector<std::string> all;
    for (const auto& [background, ids] : m_LockObjectsMap) {
        all.insert(all.end(), ids.begin(), ids.end());
    }
    return all;
}

void InputLock::LockObj::Add(std::string_view key, eBackground background) {
    // Keeps an id unique across all backgrounds. Adding "load" with BACKGROUND and again with NONE
    // leaves one entry under BACKGROUND, and a single Remove frees it.
    if (!Contains(key)) {
        m_LockObjectsMap[background].emplace_back(key);
    }
}

void InputLock::LockObj::Remove(std::string_view key) {
    for (auto& [background, ids] : m_LockObjectsMap) {
        std::erase(ids, key);
    }
}

void InputLock::LockObj::Clear() {
    for (auto& [background, ids] : m_LockObjectsMap) {
        ids.clear();
    }
}

}  // namespace ottra
