#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/resources/Sprite.h"

namespace ottra::friends {

/// One caller's hold on an avatar picture. Letting go of the last pointer releases it, as `Dispose` does.
class IAvatar {
public:
    virtual ~IAvatar() = default;

    /// At once when the picture is there, else when it arrives; never after `Dispose`, nor when the download fails.
    virtual void GetTexture(std::function<void(const SpritePtr& texture)> callback) = 0;
    virtual void Dispose() = 0;
};

class IAvatarManager {
public:
    virtual ~IAvatarManager() = default;

    /// What to show until an avatar has arrived.
    virtual const SpritePtr& DefaultAvatar() const = 0;
    /// `avatar` is a picture's address, or the name of a built-in avatar.
    virtual std::shared_ptr<IAvatar> GetAvatar(const std::string& avatar) = 0;
};

/// Downloads avatar pictures and shares them: all handles of one address share one download and one picture.
/// At most `LOAD_PARALLEL_COUNT` downloads run at once, in the order asked; each has `LOAD_TRY_COUNT` tries of
/// `LOAD_TIME_OUT_S`. Once a second, failed downloads are dropped, and so are the least recently asked pictures
/// that nobody holds while more than `MAX_AVATARS_CACHE` are kept.
class AvatarManager final : public SceneSingleton<AvatarManager>, public IAvatarManager {
public:
    static constexpr const char* LOADING_PATTERN = "{0}";
    static constexpr std::size_t MAX_AVATARS_CACHE = 64;
    static constexpr float GC_PERIOD_S = 1.0f;  ///< Unscaled seconds.
    static constexpr float LOAD_TIME_OUT_S = 5.0f;
    static constexpr int LOAD_TRY_COUNT = 3;
    static constexpr std::size_t LOAD_PARALLEL_COUNT = 10;

    /// A built-in picture that a name stands for.
    struct sSpecialAvatar {
        static void Describe(Schema<sSpecialAvatar>& schema);

        std::string AvatarName;
        SpritePtr Avatar;
    };

    static void Describe(Schema<AvatarManager>& schema);

    const SpritePtr& DefaultAvatar() const override { return _defaultAvatar; }
    std::shared_ptr<IAvatar> GetAvatar(const std::string& avatar) override;

    /// How many pictures are held, loaded or not.
    std::size_t HeldCount() const { return _containers.size(); }

private:
    class AvatarContainer;
    class AvatarLoader;

    void OnStart() override;
    void OnDestroy() override;
    Routine ReleaseCheck();
    void Release();

    SpritePtr _defaultAvatar;
    std::vector<sSpecialAvatar> _specialAvatars;
    std::shared_ptr<AvatarLoader> _avatarLoader;
    std::map<std::string, std::shared_ptr<AvatarContainer>> _containers;
};

}  // namespace ottra::friends
