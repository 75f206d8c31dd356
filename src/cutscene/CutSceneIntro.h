#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace ottra {

class Label;

/// The card with the chapter's number and title that comes before a chapter's opening scene. Its animation calls
/// `OnFadingIn` once the card covers the screen, which starts the scene behind it, and `OnFinished` once it has
/// faded away. A closing scene, or a chapter without a title, gets no card and starts at once.
class CutSceneIntro final : public Component {
public:
    static constexpr std::string_view LAYOUT = "CutSceneIntro";

    static void Describe(Schema<CutSceneIntro>& schema);

    static void Create(std::string_view cutSceneName, std::function<void()> onComplete, bool showOnTop);
    void Init(std::string_view cutSceneName, std::function<void()> onComplete);

    void OnFadingIn();
    void OnFinished();

private:
    Ref<Label> _chapterId;
    Ref<Label> _chapterName;
    Ref<SceneObject> _card;  ///< Its animation plays when it is switched on.
    std::function<void()> _onComplete;
};

}  // namespace ottra
