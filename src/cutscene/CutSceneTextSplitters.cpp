/*
 * Cuts dialog text in two stages: a line into pages that fit the label, then a page into words for
 * typing. The page splitter learns the allowed height by measuring probe text, then gathers
 * sentences until the next one would exceed it. The sentence and word readers share one pattern:
 * an index into their own copy of the text, moved past each piece as it is read.
 */
#include <algorithm>

#include "cutscene/CutSceneText.h"
#include "engine/text/Label.h"

namespace ottra {
namespace {

/// How many probe words the page-height search may add before it gives up on a label that does not wrap.
constexpr int MAX_PROBE_WORDS = 2000;
/// A height that grew by more than this has gained a line.
constexpr float LINE_STEP = 10;

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test must come first, since the unsigned subtraction would wrap for a shorter text.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool EndsSentence(char c) {
    return c == '!' || c == ',' || c == '.' || c == ';' || c == '?';
}

bool EndsWord(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

}  // namespace

CutSceneText::SentencesSplitter::SentencesSplitter(const Label& textObj, int linesCount)
    : _textGenerator(textObj), _width(textObj.GetTransform().Size().x) {
    std::string probe;
    float height = 0;
    float previous = 0;
    int words = 0;
    // Each round adds words until the height jumps by a line. With two lines of 30 units each, the
    // three rounds end at 30, 60 and 90, and `previous` holds 60, the height of two full lines.
    // The word count runs across all rounds, so a label that never wraps still ends the search.
    for (int line = 0; line <= linesCount; ++line) {
        previous = height;
        do {
            probe += " W";
            height = Measure(probe);
        } while (height - previous <= LINE_STEP && ++words < MAX_PROBE_WORDS);
    }
    _height = previous;
}

float CutSceneText::SentencesSplitter::Measure(std::string_view text) const {
    return _textGenerator.Measure(text, _width).y;
}

std::vector<std::string> CutSceneText::SentencesSplitter::Split(std::string_view text) const {
    std::vector<std::string> pages;
    std::string gathered;
    SentenceSplitter sentences{std::string(text)};
    while (sentences.IsNextSentenceExist()) {
        const std::string sentence = sentences.NextSentence();
        if (Measure(gathered + sentence) <= _height) {
            gathered += sentence;
        } else if (gathered.empty()) {
            // A sentence too tall for a page still gets one to itself, because pages break only
            // between sentences.
            gathered = sentence;
        } else if (gathered.ends_with(',')) {
            while (gathered.ends_with(',')) {
                gathered.pop_back();
            }
            pages.push_back(gathered + "...");
            gathered = "..." + sentence;
        } else {
            pages.push_back(gathered);
            gathered = sentence;
        }
    }
    if (!gathered.empty()) {
        pages.push_back(gathered);
    }
    return pages;
}

bool CutSceneText::SentenceSplitter::IsNextSentenceExist() const {
    // Reads ahead on a copy, so this reader's index stays put. Remaining text made only of "|"
    // counts as no sentence.
    return !SentenceSplitter(*this).GetNextSentence(true).empty();
}

std::string CutSceneText::SentenceSplitter::GetNextSentence(bool moveStartIndex) {
    std::string sentence;
    std::size_t index = _startIndex;
    while (index < _text.size()) {
        const char c = _text[index++];
        if (c != '|') {
            sentence += c;
        }
        // "Mr. Fox, come" therefore gives "Mr. Fox," and " come", not a break after the title.
        if (EndsWith(sentence, "Mr.") || EndsWith(sentence, "Mrs.")) {
            continue;
        }
        // A "|" with nothing before it in this sentence ends nothing: at the start, doubled or after an ending.
        if ((c == '|' && !sentence.empty()) || (c != '|' && EndsSentence(c))) {
            break;
        }
    }
    if (moveStartIndex) {
        _startIndex = index;
    }
    return sentence;
}

bool CutSceneText::WordSplitter::IsNextWordExist() const {
    return !WordSplitter(*this).GetNextWord(true).empty();
}

std::string CutSceneText::WordSplitter::GetNextWord(bool moveStartIndex) {
    const auto begin = _text.begin() + static_cast<std::ptrdiff_t>(std::min(_startIndex, _text.size()));
    auto end = std::find_if(begin, _text.end(), EndsWord);
    // Taking the blank along means the words joined together give back the exact page. Of two
    // blanks in a row, the second is a word of its own.
    if (end != _text.end()) {
        ++end;
    }
    std::string word(begin, end);
    if (moveStartIndex) {
        _startIndex += word.size();
    }
    return word;
}

}  // namespace ottra
