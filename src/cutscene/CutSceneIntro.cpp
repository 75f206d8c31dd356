/*
 * Shows a chapter's title card before its first part, or goes straight on to the scene when there
 * is none. With a card, `Init` returns and leaves the rest to the handlers `OnFadingIn`, which
 * runs the caller's callback, and `OnFinished`, which destroys the card's object. Without one,
 * `Init` calls both itself in that order.
 */
#include "cutscene/CutSceneIntro.h"

#include <utility>

#include "base/Text.h"
#include "cutscene/CutSceneManager.h"
#include "engine/layout/Canvas.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/strings/StringManager.h"

namespace ottra {

void CutSceneIntro::Describe(Schema<CutSceneIntro>& schema) {
    schema.Required("chapterId", &CutSceneIntro::_chapterId);
    schema.Required("chapterName", &CutSceneIntro::_chapterName);
    schema.Required("card", &CutSceneIntro::_card);
    schema.Handler("OnFadingIn", &CutSceneIntro::OnFadingIn);
    schema.Handler("OnFinished", &CutSceneIntro::OnFinished);
}

void CutSceneIntro::Create(std::string_view cutSceneName, std::function<void()> onComplete, bool showOnTop) {
    Ref<CutSceneIntro> intro = Instantiate<CutSceneIntro>(LAYOUT);
    if (showOnTop) {
        intro->GetComponent<Canvas>()->SetSortingOrder(CutSceneManager::ON_TOP_SORTING_ORDER);
    }
    intro->Init(cutSceneName, std::move(onComplete));
}

void CutSceneIntro::Init(std::string_view cutSceneName, std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    // "CutScene_<chapter>_<part>"
    const std::vector<std::string> parts = Split(cutSceneName, "_");
    // "CutScene_4_1" gives chapter 4 and the title id "CHAPTER_TITLE_4", and shows the card if
    // that string exists. "CutScene_4_2", or a name that is not in three parts, gets no card.
    const std::string chapter = parts.size() == 3 ? parts[1] : std::string();
    const std::string titleId = "CHAPTER_TITLE_" + chapter;
    StringManager& strings = StringManager::Inst();
    if (parts.size() == 3 && parts[2] == "1" && strings.IsStringExist(titleId)) {
        _chapterId->SetText(ReplaceAll(strings.GetString("CUT_SCENE_CHAPTER"), "[x]", chapter));
        _chapterName->SetText(strings.GetString(titleId));
        _card->SetActive(true);
        return;
    }
    OnFadingIn();
    OnFinished();
}

void CutSceneIntro::OnFadingIn() {
    // The callback is taken out before it runs, so a second call finds nothing to run.
    if (auto onComplete = std::exchange(_onComplete, nullptr)) {
        onComplete();
    }
}

void CutSceneIntro::OnFinished() {
    Object().Destroy();
}

}  // namespace ottra
