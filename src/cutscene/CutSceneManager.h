#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "cutscene/CutSceneCharacterManager.h"
#include "cutscene/CutSceneTextData.h"
#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {

class CanvasGroup;
class CutSceneText;

/// The end of a cut scene; `isShare` is the share switch's last state, false where the scene offered none.
using dOnCutSceneComplete = std::function<void(bool isShare)>;

/// Plays one cut scene from its layout, "CutScene_<chapter>_<n>": n is 1 for the scene that opens a chapter and 2
/// for the one that closes it. To play one from anywhere:
///
///     CutSceneManager::Create("CutScene_3_1", [](bool) { /* the scene has gone */ }, true, false);
///
/// The chapter's title card comes first for an opening; then the bars come in, and the scene's script answers each
/// `OnShow` step with a line or a change of stage, until it or the skip button closes the scene. The callback comes
/// once, after the bars have gone, and then the scene's objects are destroyed.
class CutSceneManager final : public Component {
public:
    using Keys = CutSceneCharacterManager::Keys;

    static constexpr float SHOW_FIRST_TEXT_DELAY_TIME = 1.5f;  ///< Seconds every script waits before its first line.
    static constexpr float SHOW_HIDE_TIME = 0.3f;              ///< Seconds the bars take to come and to go.
    static constexpr float CLOSE_DELAY_TIME = 1.0f;            ///< Seconds between the last box and the portraits.
    static constexpr std::string_view INPUT_LOCK = "CUT_SCENE_MANAGER";
    /// Above every popup.
    static constexpr int ON_TOP_SORTING_ORDER = 10005;

    static void Describe(Schema<CutSceneManager>& schema);

    /// `name` is the scene's layout. With `showOnTop` the scene covers the popups too; with `hasShare` its last line
    /// offers the share switch in place of the skip button.
    static void Create(std::string_view name, dOnCutSceneComplete onComplete, bool showOnTop, bool hasShare);

    /// Whether the level start should leave a chapter's opening out; only the callers read it.
    static bool IsLocked() { return _isLocked; }
    static void LockCutScene() { _isLocked = true; }
    static void UnlockCutScene() { _isLocked = false; }

    /// Brings the bars in and then hands out step 0.
    void Init(dOnCutSceneComplete onComplete, bool hasShare);

    /// Step n comes with the n-th tap on a finished line after the first; the script is its listener.
    const Event<int>& OnShow() const { return _onShow; }
    /// Just before the callback.
    const Event<>& OnHide() const { return _onHide; }

    /// Replaces the box on screen by one with this line.
    void ShowText(float nameX, const std::string& name, const std::string& text, bool isLastText);
    /// Shows line `index` of the speaker's scene with that face; with `isToLight` the speaker is lit and every
    /// portrait not excluded is darkened. The line without a successor in the string table is the last.
    void ShowText(const CutSceneTextData& data, bool isToLight, int index, const std::string& emotion,
                  const Keys& excludeCharacters = {});
    /// Removes the box on screen, before the portraits change places.
    void HideText();
    /// Closes the scene.
    void HideAndDestroy();

    void ShowCharacter(std::string_view characterName, const Keys& excludeCharacters = {});
    void HideAllCharacters();
    void ToLight(std::string_view characterName, const Keys& excludeCharacters = {});
    void SetEmotion(std::string_view characterName, const std::string& emotion);

    CutSceneCharacterManager& Characters() const { return *_characterManager; }
    Ref<CutSceneText> CurrentText() const { return _curText; }
    bool IsShare() const { return _isShare; }

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnNext();
    void OnSkip();
    void OnShare(bool isOn);
    void ShowStep();
    void SetBars(float value);
    void Lock();
    void Unlock();
    Routine Close();

    inline static bool _isLocked = false;

    Ref<CutSceneCharacterManager> _characterManager;
    Ref<CutSceneText> _textTemplate;
    Ref<SceneObject> _parentForText;
    Ref<CanvasGroup> _blackLineCanvasGroup;
    Ref<SceneObject> _topBlackLine;
    Ref<SceneObject> _bottomBlackLine;
    CoroutineInterpolator _blackLineInterp{this};

    Ref<CutSceneText> _curText;
    dOnCutSceneComplete _onComplete;
    int _dialogIndex = 0;
    bool _hasShare = false;
    bool _isShare = false;
    bool _isClosing = false;
    bool _holdsLock = false;
    Event<int> _onShow;
    Event<> _onHide;
};

using ICutSceneManager = CutSceneManager;

}  // namespace ottra
