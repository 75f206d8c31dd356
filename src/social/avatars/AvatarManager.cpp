/*
 * Hands out avatar handles backed by a map with one container for each address. The first request
 * for an address creates its container and queues it with the loader, which runs its Load
 * coroutine when a slot is free. The container passes the finished picture to its registered
 * handles, and they run their waiting callbacks. Containers know their handles by raw pointer and
 * handles point back weakly, so a handle has to unregister before it goes. A periodic pass takes
 * failed and unused containers out of the map.
 */
#include "social/avatars/AvatarManager.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Time.h"
#include "engine/schema/Schema.h"
#include "platform/Platform.h"

namespace ottra::friends {

/// One address's picture, shared by every live handle of it.
class AvatarManager::AvatarContainer final : public std::enable_shared_from_this<AvatarContainer> {
public:
    class Avatar;

    AvatarContainer(std::string fbId, SpritePtr tex) : _fbId(std::move(fbId)), _tex(std::move(tex)) {}

    const std::string& FBID() const { return _fbId; }
    double LastAccessTime() const { return _lastAccessTime; }
    bool IsFail() const { return _isLoadFailed; }
    // A failed container may go even while handles exist, as it has no picture to give them; the
    // next request for the address then makes a new container and a new download.
    bool IsCanRemove() const { return _isLoadFailed || _avatars.empty(); }
    bool HasTexture() const { return _tex != nullptr; }
    bool IsDisposed() const { return _isDisposed; }

    std::shared_ptr<IAvatar> Get();
    Routine Load(std::function<void()> onComplete);
    /// Drops the downloaded picture; the built-in ones belong to the manager's configuration.
    void Dispose() {
        // Load checks this flag before each try and before delivery, so a container dropped from
        // the map stops there. Handles that already received the picture keep their own pointer to
        // it.
        _isDisposed = true;
        _tex.reset();
    }
    void Forget(Avatar* avatar) { _avatars.erase(avatar); }

private:
    void Deliver(const SpritePtr& tex);

    std::string _fbId;
    SpritePtr _tex;
    bool _isLoadFailed = false;
    double _lastAccessTime = Time::UnscaledNow();
    bool _isDisposed = false;
    std::set<Avatar*> _avatars;  ///< The live handles.
};

class AvatarManager::AvatarContainer::Avatar final : public IAvatar {
public:
    explicit Avatar(std::weak_ptr<AvatarContainer> container) : _container(std::move(container)) {}
    ~Avatar() override { Dispose(); }

    void GetTexture(std::function<void(const SpritePtr&)> callback) override {
        if (_isDispose) {
            return;
        }
        if (_tex) {
            callback(_tex);
        } else {
            _onLoaded.push_back(std::move(callback));
        }
    }

    void Dispose() override {
        // The exchange lets an explicit Dispose be followed by the destructor's without
        // unregistering twice.
        if (std::exchange(_isDispose, true)) {
            return;
        }
        _onLoaded.clear();
        if (const auto container = _container.lock()) {
            container->Forget(this);
        }
    }

    void Receive(const SpritePtr& tex) {
        _tex = tex;
        // The list is swapped out first, so a callback that disposes this handle clears the member
        // and not the vector being walked. The picture is set before that, so a GetTexture made
        // inside a callback is answered at once.
        for (const auto& callback : std::exchange(_onLoaded, {})) {
            callback(_tex);
        }
    }

private:
    std::weak_ptr<AvatarContainer> _container;
    SpritePtr _tex;
    std::vector<std::function<void(const SpritePtr&)>> _onLoaded;
    bool _isDispose = false;
};

std::shared_ptr<IAvatar> AvatarManager::AvatarContainer::Get() {
    // Requests alone refresh the time; letting go of a handle does not.
    _lastAccessTime = Time::UnscaledNow();
    auto avatar = std::make_shared<Avatar>(weak_from_this());
    // The raw pointer stays valid because the handle's destructor calls Dispose, which takes it
    // out of the set.
    _avatars.insert(avatar.get());
    if (_tex) {
        avatar->Receive(_tex);
    }
    return avatar;
}

void AvatarManager::AvatarContainer::Deliver(const SpritePtr& tex) {
    // Set before the loop: a handle requested by one of the callbacks is not in the copy below and
    // gets its picture from Get instead.
    _tex = tex;
    // Over a copy: a callback may let go of its handle.
    for (Avatar* avatar : std::set<Avatar*>(_avatars)) {
        // The copy may hold a handle that an earlier callback destroyed, so membership is checked
        // before the pointer is used.
        if (_avatars.contains(avatar)) {
            avatar->Receive(tex);
        }
    }
}

Routine AvatarManager::AvatarContainer::Load(std::function<void()> onComplete) {
    const auto self = shared_from_this();  // The manager may drop it while it loads.
    // Built-in pictures pass through the loader too and end here without a request.
    if (_tex) {
        onComplete();
        co_return;
    }
    for (int tryNumber = 1;; ++tryNumber) {
        if (_isDisposed) {
            onComplete();
            co_return;
        }
        const std::shared_ptr<const platform::HttpCall> call =
            // The transfer's own limit lies beyond the try's, so that the try's decides.
            platform::Current().http.Send({.url = _fbId, .timeout = 2 * LOAD_TIME_OUT_S});
        // Counted in unscaled time, so slowing or pausing the game's clock does not stretch the
        // limit.
        float elapsed = 0;
        while (!call->isDone && elapsed < LOAD_TIME_OUT_S) {
            co_await NextFrame{};
            elapsed += Time::UnscaledDelta();
        }
        if (call->isDone && call->reply.error.empty()) {
            if (SpritePtr tex = Sprite::Decode("Avatar", call->reply.body)) {
                // Called before Deliver, so the slot is free and the next download can start
                // before the handles' callbacks run.
                onComplete();
                if (!_isDisposed) {
                    Deliver(tex);
                }
                co_return;
            }
            Log::Warning("[{}] E the reply is no picture", tryNumber);
        } else if (call->isDone) {
            Log::Warning("[{}] E {}", tryNumber, call->reply.error);
        } else {
            Log::Warning("[{}] E Timeout", tryNumber);
        }
        // Tries follow one another without a pause, so an address that times out each time holds
        // its slot for about 3 x 5 = 15 seconds. The waiting callbacks are not run; the failed
        // mark lets Release drop the container.
        if (tryNumber >= LOAD_TRY_COUNT) {
            _isLoadFailed = true;
            onComplete();
            co_return;
        }
    }
}

/// Runs the downloads, a limited number at once, in the order asked.
class AvatarManager::AvatarLoader final : public std::enable_shared_from_this<AvatarLoader> {
public:
    explicit AvatarLoader(Component& runner) : _runner(&runner) {}

    void Push(std::shared_ptr<AvatarContainer> container) {
        _toLoad.push_back(std::move(container));
        TryStartNext();
    }

private:
    void TryStartNext() {
        // When all slots are taken the container stays queued, and the next load to end calls this
        // again.
        if (_toLoad.empty() || _loads.size() >= LOAD_PARALLEL_COUNT || !_runner) {
            return;
        }
        std::shared_ptr<AvatarContainer> container = std::move(_toLoad.front());
        _toLoad.pop_front();
        // Inserted before the routine starts: if a load completed at once, a later insert would
        // come after its erase and hold the slot for good.
        _loads.insert(container);
        // The loader is captured weakly, so a running load does not keep it alive.
        _runner->StartRoutine(container->Load([weak = weak_from_this(), container] {
            if (const auto loader = weak.lock()) {
                loader->_loads.erase(container);
                loader->TryStartNext();
            }
        }));
    }

    Ref<Component> _runner;
    std::set<std::shared_ptr<AvatarContainer>> _loads;
    std::deque<std::shared_ptr<AvatarContainer>> _toLoad;
};

void AvatarManager::sSpecialAvatar::Describe(Schema<sSpecialAvatar>& schema) {
    schema.Field("name", &sSpecialAvatar::AvatarName);
    schema.Field("avatar", &sSpecialAvatar::Avatar);
}

void AvatarManager::Describe(Schema<AvatarManager>& schema) {
    schema.Field("defaultAvatar", &AvatarManager::_defaultAvatar);
    schema.Field("specialAvatars", &AvatarManager::_specialAvatars);
}

std::shared_ptr<IAvatar> AvatarManager::GetAvatar(const std::string& avatar) {
    if (!_avatarLoader) {
        _avatarLoader = std::make_shared<AvatarLoader>(*this);
    }
    // The first request inserts a null entry, which is filled before this method returns, so the
    // loops over the map can use its pointers unchecked.
    auto& container = _containers[avatar];
    if (!container) {
        // A name that is not listed gets a null picture, and Load then uses the string as the
        // address to download.
        const auto special = std::ranges::find(_specialAvatars, avatar, &sSpecialAvatar::AvatarName);
        container =
            std::make_shared<AvatarContainer>(avatar, special != _specialAvatars.end() ? special->Avatar : nullptr);
        _avatarLoader->Push(container);
    }
    return container->Get();
}

void AvatarManager::OnStart() {
    StartRoutine(ReleaseCheck());
}

void AvatarManager::OnDestroy() {
    // Clearing the map alone would not tell queued or running loads to stop, since the loader
    // holds its own pointers to them.
    for (auto& [name, container] : _containers) {
        container->Dispose();
    }
    _containers.clear();
}

Routine AvatarManager::ReleaseCheck() {
    for (;;) {
        co_await UnscaledSeconds{GC_PERIOD_S};
        Release();
    }
}

void AvatarManager::Release() {
    const bool isAnyFailed = std::ranges::any_of(_containers, [](const auto& held) { return held.second->IsFail(); });
    if (!isAnyFailed && _containers.size() <= MAX_AVATARS_CACHE) {
        return;
    }
    std::vector<std::shared_ptr<AvatarContainer>> removable;
    for (const auto& [name, container] : _containers) {
        // A container still loading counts as removable too once it has no handles.
        if (container->IsCanRemove()) {
            removable.push_back(container);
        }
    }
    // By name among equal times, so that the order is the same in every run.
    std::ranges::sort(removable, [](const auto& a, const auto& b) {
        return std::pair(a->LastAccessTime(), a->FBID()) < std::pair(b->LastAccessTime(), b->FBID());
    });
    const auto remove = [this](const std::shared_ptr<AvatarContainer>& container) {
        container->Dispose();
        // The caller's vector still owns the container, so the key string stays valid during the
        // erase.
        _containers.erase(container->FBID());
    };
    for (const auto& container : removable) {
        if (container->IsFail()) {
            remove(container);
        }
    }
    for (const auto& container : removable) {
        // Oldest requests go first, until the limit is met. With 70 held, 2 of them failed, the
        // pass above leaves 68 and this one removes up to 4; pictures with live handles are not in
        // the list, so the cache may stay larger.
        if (_containers.size() <= MAX_AVATARS_CACHE) {
            break;
        }
        // Failed containers are still in the list, already disposed by the pass above.
        if (!container->IsDisposed()) {
            remove(container);
        }
    }
}

}  // namespace ottra::friends
