/*
 * Picks the pictures for cards, card backs and tables and puts them on any of three kinds of
 * target. Faces, double cards, golden cards and quest items go to the name choosers, whose result
 * is set even when null. Chapter pictures start from ChapterIndex instead, and a null one leaves
 * the target as it was. Card backs repeat when the chapters outnumber them, while table
 * backgrounds do not, and the last background loaded is kept for the next call.
 */
#include "game/view/cards/skins/SkinManager.h"

#include "base/Assert.h"
#include "base/Numbers.h"
#include "engine/draw/Image.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/schema/Schema.h"
#include "game/view/cards/skins/NameConditions.h"

namespace ottra::game::view {
namespace {

using NameConditions::ESpriteApplyMode;

/// Every "Back" in `path` becomes `with`.
std::string ReplaceBack(std::string path, std::string_view with) {
    constexpr std::string_view BACK = "Back";
    // The search goes on behind the inserted text, so a replacement that itself contains "Back"
    // cannot make the loop run forever.
    for (std::size_t at = path.find(BACK); at != std::string::npos; at = path.find(BACK, at + with.size())) {
        path.replace(at, BACK.size(), with);
    }
    return path;
}

}  // namespace

void SkinManager::Describe(Schema<SkinManager>& schema) {
    schema.Required("cards", &SkinManager::_cards);
    schema.Required("goldenCards", &SkinManager::_goldenCards);
    schema.Required("doubleCards", &SkinManager::_doubleCards);
    schema.Required("questItems", &SkinManager::_questItems);
    schema.Field("shirts", &SkinManager::_shirts);
    schema.Field("doubleShirts", &SkinManager::_doubleShirts);
    schema.Field("backs", &SkinManager::_backs);
}

int SkinManager::ChapterIndex() const {
    if (!_gameProgressManager) {
        return 0;
    }
    // Chapter ids count from 1 and the lists from 0. An id of 0 would give -1, which Cycled wraps
    // round and TableBack refuses.
    return _gameProgressManager->CurrentLevel().ChapterId() - 1;
}

void SkinManager::ApplyCard(SpriteRenderer& target, model::eSuit suit, model::eCardFace card) {
    _cards->ApplyImage(target, suit, card, ESpriteApplyMode::NONE);
}

void SkinManager::ApplyCard(Image& target, model::eSuit suit, model::eCardFace card) {
    // NONE swaps the picture and leaves the image at its present size.
    _cards->ApplyImage(target, suit, card, ESpriteApplyMode::NONE);
}

void SkinManager::ApplyCard(MeshRenderer& target, model::eSuit suit, model::eCardFace card) {
    // The choosers' ApplyImage has no overload for a mesh renderer, so the sprite is fetched and
    // set here.
    target.SetSprite(_cards->GetSprite(suit, card));
}

void SkinManager::ApplyDoubleCard(SpriteRenderer& target, model::eCardFace face1, model::eSuit suit1,
                                  model::eCardFace face2, model::eSuit suit2) {
    _doubleCards->ApplyImage(target, face1, suit1, face2, suit2, ESpriteApplyMode::NONE);
}

void SkinManager::ApplyDoubleCard(Image& target, model::eCardFace face1, model::eSuit suit1, model::eCardFace face2,
                                  model::eSuit suit2) {
    _doubleCards->ApplyImage(target, face1, suit1, face2, suit2, ESpriteApplyMode::NONE);
}

void SkinManager::ApplyDoubleCard(MeshRenderer& target, model::eCardFace face1, model::eSuit suit1,
                                  model::eCardFace face2, model::eSuit suit2) {
    target.SetSprite(_doubleCards->GetSprite(face1, suit1, face2, suit2));
}

void SkinManager::ApplyGoldenCard(SpriteRenderer& target, model::eCardFace card) {
    _goldenCards->ApplyImage(target, card, ESpriteApplyMode::NONE);
}

void SkinManager::ApplyGoldenCard(Image& target, model::eCardFace card) {
    _goldenCards->ApplyImage(target, card, ESpriteApplyMode::NONE);
}

void SkinManager::ApplyGoldenCard(MeshRenderer& target, model::eCardFace card) {
    target.SetSprite(_goldenCards->GetSprite(card));
}

void SkinManager::ApplyQuestItem(SpriteRenderer& target, model::eQuestItem questItem) {
    _questItems->ApplyImage(target, questItem, ESpriteApplyMode::NONE);
}

void SkinManager::ApplyQuestItem(Image& target, model::eQuestItem questItem) {
    _questItems->ApplyImage(target, questItem, ESpriteApplyMode::NONE);
}

void SkinManager::ApplyQuestItem(MeshRenderer& target, model::eQuestItem questItem) {
    target.SetSprite(_questItems->GetSprite(questItem));
}

SpritePtr SkinManager::Cycled(const std::vector<SpritePtr>& sprites, int index, std::string_view missing) {
    // Must come before the remainder below, which would divide by zero for an empty list.
    if (!Assert::Check(!sprites.empty(), missing)) {
        return nullptr;
    }
    const int count = Count(sprites);
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again. With 3 sprites, index 4 gives 1 and index -1 gives 2.
    return sprites[((index % count) + count) % count];
}

SpritePtr SkinManager::GetShirt() {
    return Cycled(_shirts, ChapterIndex(), "Not found shirts");
}

void SkinManager::ApplyShirt(SpriteRenderer& target) {
    // Without a shirt the target keeps the picture it has, rather than being set to null.
    if (SpritePtr shirt = GetShirt()) {
        target.SetSprite(std::move(shirt));
    }
}

void SkinManager::ApplyShirt(Image& target) {
    if (SpritePtr shirt = GetShirt()) {
        target.SetSprite(std::move(shirt));
    }
}

void SkinManager::ApplyShirt(MeshRenderer& target) {
    if (SpritePtr shirt = GetShirt()) {
        target.SetSprite(std::move(shirt));
    }
}

SpritePtr SkinManager::GetDoubleShirt() {
    return Cycled(_doubleShirts, ChapterIndex(), "Not found double shirts");
}

void SkinManager::ApplyDoubleShirt(SpriteRenderer& target) {
    if (SpritePtr shirt = GetDoubleShirt()) {
        target.SetSprite(std::move(shirt));
    }
}

void SkinManager::ApplyDoubleShirt(Image& target) {
    if (SpritePtr shirt = GetDoubleShirt()) {
        target.SetSprite(std::move(shirt));
    }
}

void SkinManager::ApplyDoubleShirt(MeshRenderer& target) {
    if (SpritePtr shirt = GetDoubleShirt()) {
        target.SetSprite(std::move(shirt));
    }
}

SpritePtr SkinManager::TableBack() {
    const int index = ChapterIndex();
    // No wrapping here, unlike the shirts: a chapter beyond the list has no background, and the
    // check reports it.
    if (!Assert::Check(index >= 0 && index < Count(_backs), "Not found backs")) {
        return nullptr;
    }
    // The cache holds one chapter, so a change of chapter replaces the entry. The null test is
    // needed because the pair starts with index 0 and no sprite, which would otherwise pass for a
    // loaded first chapter. It also means that a lookup that found nothing is tried again on the
    // next call.
    if (_loadedBackground.first != index || !_loadedBackground.second) {
        _loadedBackground = {index, Resources::FindSprite(_backs[index])};
    }
    return _loadedBackground.second;
}

void SkinManager::ApplyTableBack(SpriteRenderer& target) {
    if (SpritePtr back = TableBack()) {
        target.SetSprite(std::move(back));
    }
}

void SkinManager::ApplyTableBack(Image& target) {
    if (SpritePtr back = TableBack()) {
        target.SetSprite(std::move(back));
    }
}

void SkinManager::ApplyTablePart(Image& target, std::string_view part) {
    // TableIcon counts chapters from 1, hence the added one.
    if (SpritePtr picture = TableIcon(ChapterIndex() + 1, part)) {
        target.SetSprite(std::move(picture));
    }
}

// Finds a companion picture of a chapter's background by putting `name` in place of "Back" in the
// background's path: one ending in "Back" ends in "EpisodeIcon" for that name. The naming of the
// art must follow this pattern. Chapter 1 reads entry 0, a chapter out of range gives null without
// a check, and nothing is cached.
SpritePtr SkinManager::TableIcon(int chapter, std::string_view name) const {
    if (chapter <= 0 || chapter - 1 >= Count(_backs)) {
        return nullptr;
    }
    return Resources::FindSprite(ReplaceBack(_backs[chapter - 1], name));
}

// The chapter comes from the caller, so icons can be had for chapters other than the current one.
SpritePtr SkinManager::GetTableSmallIcon(int chapter) {
    return TableIcon(chapter, "MainSceneIcon");
}

SpritePtr SkinManager::GetTableEpisodeIcon(int chapter) {
    return TableIcon(chapter, "EpisodeIcon");
}

}  // namespace ottra::game::view
