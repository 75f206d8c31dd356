#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Error.h"
#include "core/loading/LoadingManagerBase.h"

namespace ottra {

class Image;
class Label;

/// The loading scene's manager, which shows the queue's progress; and the ways to leave any scene for good.
class Loading final : public LoadingManagerBase {
public:
    static constexpr const char* ERROR_SCENE = "Error";

    static void Describe(Schema<Loading>& schema);

    /// The scene that the program began with.
    static std::string GetLoadingSceneName();

    /// Covers the picture, changes the scene and uncovers it again.
    static void GoToScene(std::string sceneName, std::function<void()> onMovedToStealScene = nullptr);

    // These two tear down every global service at the end of the frame, or as soon as a running change of scene is
    // over.

    /// Runs the whole start-up again.
    static void ReloadGame();
    static void GoToErrorScene(std::shared_ptr<const IError> error);

private:
    void SetLoadingProgress_w(float progress) override;
    void AddCommandDescription(const std::string& text) override;

    Ref<Image> _progressImg;   ///< Optional.
    Ref<Label> _progressText;  ///< Optional.
    Ref<Label> _tmpProgressText;
};

}  // namespace ottra
