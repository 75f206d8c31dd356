/*
 * Turns a scene's table of lines into calls on the manager of the same object. OnStart subscribes
 * to the manager's steps and builds one text record per speaker; OnShow then maps each step to the
 * opening, a plain line, a change of stage or the close. The opening and the changes of stage are
 * routines, because they wait between moving the portraits and showing the text. Registration ties
 * each layout name to the script class for its chapter and part.
 */
#include "cutscene/CutSceneScript.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/schema/ComponentRegistry.h"
#include "engine/schema/Schema.h"
#include "ui/InputLock.h"

namespace ottra {

std::string SceneScript::LayoutName() const {
    return "CutScene_" + std::to_string(chapter) + "_" + std::to_string(part);
}

std::string SceneScript::TextPrefix() const {
    return "CUT_SCENE_" + std::to_string(chapter) + "_" + std::to_string(part) + "_";
}

// The result refers into the vector that All returns, and CutSceneScript keeps that reference, so
// the table must stay unchanged while a script lives.
const SceneScript& SceneScript::Of(int chapter, int part) {
    const std::vector<SceneScript>& all = All();
    const auto found = std::ranges::find_if(
        all, [chapter, part](const SceneScript& script) { return script.chapter == chapter && script.part == part; });
    if (found == all.end()) {
        throw std::out_of_range("there is no cut scene " + std::to_string(chapter) + "_" + std::to_string(part));
    }
    return *found;
}

void CutSceneScript::Describe(Schema<CutSceneScript>& /*schema*/) {}

void CutSceneScript::OnStart() {
    _cutSceneManager = GetComponent<CutSceneManager>();
    // This must be in place before the manager raises step 0 at the end of the bars' entrance, or
    // the opening is missed.
    _cutSceneManager->OnShow().Subscribe(this, &CutSceneScript::OnShow);
    for (const SceneScript::Speaker& speaker : _script.cast) {
        _records.emplace_back(_script.TextPrefix(), speaker.key, speaker.nameX);
    }
}

const CutSceneTextData& CutSceneScript::Record(std::string_view key) const {
    const auto found = std::ranges::find(_records, key, &CutSceneTextData::CharacterId);
    if (found == _records.end()) {
        throw std::out_of_range(std::string(key) + " does not speak in " + _script.LayoutName());
    }
    return *found;
}

// With five entries in `lines`, LineCount is 6: step 0 is the opening, steps 1 to 5 play entries 0
// to 4, and step 6 closes. Later steps do nothing. The share switch goes by the string table
// instead, so both must hold the same number of lines.
void CutSceneScript::OnShow(int dialogIndex) {
    if (dialogIndex == 0) {
        StartRoutine(Opening());
    } else if (dialogIndex == _script.LineCount()) {
        _cutSceneManager->HideAndDestroy();
    } else if (dialogIndex > 0 && dialogIndex < _script.LineCount()) {
        const SceneScript::Line& line = _script.lines[static_cast<std::size_t>(dialogIndex - 1)];
        if (line.staging == SceneScript::eStaging::PLAIN) {
            _cutSceneManager->ShowText(Record(line.speaker), true, dialogIndex, line.emotion, line.exclude);
        } else {
            StartRoutine(Restage(dialogIndex));
        }
    }
}

Routine CutSceneScript::Opening() {
    const SceneScript::Line& line = _script.opening;
    _cutSceneManager->ShowCharacter(line.speaker, line.exclude);
    co_await Wait(CutSceneManager::SHOW_FIRST_TEXT_DELAY_TIME);
    // ShowCharacter has already set the lighting, so the line comes on without changing it.
    _cutSceneManager->ShowText(Record(line.speaker), false, 0, line.emotion);
}

// The box goes first, so no text stands over moving portraits. For a cleared stage with a
// `secondWait` of 1 the line comes 1.4 seconds after the step; a joining speaker's line comes
// after 0.4.
Routine CutSceneScript::Restage(int index) {
    const SceneScript::Line& line = _script.lines[static_cast<std::size_t>(index - 1)];
    _cutSceneManager->HideText();
    if (line.staging == SceneScript::eStaging::CLEAR) {
        _cutSceneManager->HideAllCharacters();
    }
    co_await Wait(STAGE_LEAVE_TIME);
    _cutSceneManager->ShowCharacter(line.speaker, line.exclude);
    if (line.staging == SceneScript::eStaging::CLEAR) {
        co_await Wait(line.secondWait);
    }
    _cutSceneManager->ShowText(Record(line.speaker), line.isToLight, index, line.emotion);
}

Routine CutSceneScript::Wait(float time) {
    InputLock::LockAll(INPUT_LOCK);
    // Kept in a member because the routine may not resume once the object goes; OnDestroy then
    // releases the lock.
    _holdsLock = true;
    co_await Seconds{time};
    InputLock::UnLockAll(INPUT_LOCK);
    _holdsLock = false;
}

void CutSceneScript::OnDestroy() {
    if (_holdsLock) {
        InputLock::UnLockAll(INPUT_LOCK);
    }
}

namespace {

template <int Index>
void AddScript(ComponentRegistry& registry) {
    // Even indices are openings and odd ones closings: 0 gives chapter 1 part 1, 5 gives chapter 3
    // part 2, and 27 gives chapter 14 part 2.
    constexpr int CHAPTER = Index / 2 + 1;
    constexpr int PART = Index % 2 + 1;
    registry.Add<CutSceneScriptOf<CHAPTER, PART>>("CutScene_" + std::to_string(CHAPTER) + "_" + std::to_string(PART));
}

template <int... Indices>
void AddScripts(ComponentRegistry& registry, std::integer_sequence<int, Indices...> /*indices*/) {
    (AddScript<Indices>(registry), ...);
}

}  // namespace

void RegisterCutSceneScripts(ComponentRegistry& registry) {
    AddScripts(registry, std::make_integer_sequence<int, 28>());
}

}  // namespace ottra
