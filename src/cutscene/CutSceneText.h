#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/schema/WiredEvent.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {

class CanvasGroup;
class Label;
class ToggleButton;

/// The box in which a cut scene shows one line: the speaker's name on a plate above it, the words typed in pages of
/// two lines, a bobbing arrow, and a skip button, or on a scene's last line the share switch in its place.
///
/// A tap hurries the page being typed, turns a finished page, and on the finished last page raises `OnClick`.
/// Anywhere on the screen counts as the box: its tap area is far larger than its picture.
class CutSceneText final : public Component, public IPointerClickHandler {
public:
    enum class eState { TEXT_PART_SHOW_PROCESS, TEXT_PART_SHOW_COMPLETE, COMPLETE };

    class SentencesSplitter;
    class SentenceSplitter;
    class WordSplitter;

    static constexpr std::string_view INPUT_LOCK = "CUT_SCENE_TEXT";
    static constexpr float MIN_SCALE = 0.6f;
    static constexpr float SHOW_HIDE_TIME = 0.3f;               ///< Seconds.
    static constexpr float WAITING_TIME_BETWEEN_WORDS = 0.06f;  ///< Seconds after each typed word.
    static constexpr int LINES_PER_PAGE = 2;

    static void Describe(Schema<CutSceneText>& schema);

    /// Called on the template, which never shows itself: a filled copy under `parent`, already appearing.
    Ref<CutSceneText> Create(SceneObject& parent, float nameX, std::string_view name, std::string_view text,
                             bool hasShare) const;
    /// Shrinks and fades, then destroys the box. Typing goes on meanwhile.
    void HideAndDestroy();

    const Event<>& OnClick() const { return _onClick; }
    const Event<>& OnSkip() const { return _onSkip; }
    const Event<bool>& OnShare() const { return _onShare; }

    void OnClickBtn();
    void OnSkipBtn();
    void OnShareToggle(bool isOn);

    eState State() const { return _state; }
    bool IsLastString() const { return _isLastString; }
    /// The words on show.
    const std::string& ShownText() const;

private:
    void OnPointerClick(const PointerEvent& event) override;
    void OnDestroy() override;
    void Init(float nameX, std::string_view name, std::string_view text, bool hasShare);
    Routine Appear(std::string text);
    Routine Type(std::string text);

    Ref<CanvasGroup> _selfCanvasGroup;
    Ref<SceneObject> _namePanel;
    Ref<Label> _nameText;
    Ref<Label> _text;
    Ref<SceneObject> _skip;
    Ref<SceneObject> _share;
    Ref<ToggleButton> _toggle;

    CoroutineInterpolator _alphaInterp{this};
    CoroutineInterpolator _scaleInterp{this};

    eState _state = eState::TEXT_PART_SHOW_PROCESS;
    bool _isFastShow = false;
    bool _isLastString = false;
    bool _isHidingStarted = false;
    bool _holdsLock = false;

    Event<> _onClick;
    Event<> _onSkip;
    Event<bool> _onShare;
};

using ICutSceneText = CutSceneText;

/// Cuts a line into pages that each fit the dialog label's lines. A page breaks between sentences only; where the
/// text before the break ends with a comma, the page ends with "..." and the next one begins with it.
class CutSceneText::SentencesSplitter {
public:
    SentencesSplitter(const Label& textObj, int linesCount);

    std::vector<std::string> Split(std::string_view text) const;
    /// Units: the height of a text that fills exactly `linesCount` lines.
    float Height() const { return _height; }

private:
    float Measure(std::string_view text) const;

    const Label& _textGenerator;
    float _width = 0;
    float _height = 0;
};

/// Reads a line sentence by sentence. A sentence ends after "!", ",", ".", ";" or "?", except for the periods of
/// "Mr." and "Mrs.", or at a "|", which is dropped; the blank after an ending begins the next sentence. A "|" that
/// would end a sentence with nothing in it is passed over, so the text ends only where its characters do.
class CutSceneText::SentenceSplitter {
public:
    explicit SentenceSplitter(std::string text) : _text(std::move(text)) {}

    bool IsNextSentenceExist() const;
    std::string NextSentence() { return GetNextSentence(true); }
    std::string GetNextSentence(bool moveStartIndex);

private:
    std::size_t _startIndex = 0;
    std::string _text;
};

/// Reads a page word by word; each word keeps the tab, line feed or space that ends it.
class CutSceneText::WordSplitter {
public:
    explicit WordSplitter(std::string text) : _text(std::move(text)) {}

    bool IsNextWordExist() const;
    std::string NextWord() { return GetNextWord(true); }
    std::string GetNextWord(bool moveStartIndex);

private:
    std::size_t _startIndex = 0;
    std::string _text;
};

/// Bobs up and down for as long as it exists.
class CutSceneTextArrow final : public Component {
public:
    static constexpr float MOVE_TIME = 0.5f;  ///< Seconds each way.
    static constexpr float HEIGHT = 20;       ///< Units.

private:
    void OnStart() override;
    Routine Bob();
};

}  // namespace ottra
