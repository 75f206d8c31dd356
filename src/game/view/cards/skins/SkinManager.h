#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/view/cards/ISkinManager.h"
#include "profile/managers/IGameProgressManager.h"

namespace ottra::game::view {

namespace NameConditions {
class NameConditionsCard;
class NameConditionsDoubleCards;
class NameConditionsGoldenCard;
class NameConditionsQuestItems;
}  // namespace NameConditions

/// The game scene's pictures of cards: faces through the name choosers, and per chapter the card back, the double
/// back and the table background. The chapter is that of the current level, read at every call.
class SkinManager final : public Component, public ISkinManager {
public:
    static void Describe(Schema<SkinManager>& schema);

    void ApplyCard(SpriteRenderer& target, model::eSuit suit, model::eCardFace card) override;
    void ApplyCard(Image& target, model::eSuit suit, model::eCardFace card) override;
    void ApplyCard(MeshRenderer& target, model::eSuit suit, model::eCardFace card) override;

    void ApplyDoubleCard(SpriteRenderer& target, model::eCardFace face1, model::eSuit suit1, model::eCardFace face2,
                         model::eSuit suit2) override;
    void ApplyDoubleCard(Image& target, model::eCardFace face1, model::eSuit suit1, model::eCardFace face2,
                         model::eSuit suit2) override;
    void ApplyDoubleCard(MeshRenderer& target, model::eCardFace face1, model::eSuit suit1, model::eCardFace face2,
                         model::eSuit suit2) override;

    void ApplyGoldenCard(SpriteRenderer& target, model::eCardFace card) override;
    void ApplyGoldenCard(Image& target, model::eCardFace card) override;
    void ApplyGoldenCard(MeshRenderer& target, model::eCardFace card) override;

    void ApplyQuestItem(SpriteRenderer& target, model::eQuestItem questItem) override;
    void ApplyQuestItem(Image& target, model::eQuestItem questItem) override;
    void ApplyQuestItem(MeshRenderer& target, model::eQuestItem questItem) override;

    void ApplyShirt(SpriteRenderer& target) override;
    void ApplyShirt(Image& target) override;
    void ApplyShirt(MeshRenderer& target) override;
    SpritePtr GetShirt() override;

    void ApplyDoubleShirt(SpriteRenderer& target) override;
    void ApplyDoubleShirt(Image& target) override;
    void ApplyDoubleShirt(MeshRenderer& target) override;
    SpritePtr GetDoubleShirt() override;

    void ApplyTableBack(SpriteRenderer& target) override;
    void ApplyTableBack(Image& target) override;
    void ApplyTablePart(Image& target, std::string_view part) override;

    SpritePtr GetTableSmallIcon(int chapter) override;
    SpritePtr GetTableEpisodeIcon(int chapter) override;

private:
    /// 0 for the first chapter; the first also while no progress is known, as on a workbench.
    int ChapterIndex() const;
    /// The chapter's entry; the list repeats when it is shorter than the chapters.
    static SpritePtr Cycled(const std::vector<SpritePtr>& sprites, int index, std::string_view missing);
    /// Null, with a warning, when the chapter has no background.
    SpritePtr TableBack();
    SpritePtr TableIcon(int chapter, std::string_view name) const;

    DIVar<profile::IGameProgressManager> _gameProgressManager;
    Ref<NameConditions::NameConditionsCard> _cards;
    Ref<NameConditions::NameConditionsGoldenCard> _goldenCards;
    Ref<NameConditions::NameConditionsDoubleCards> _doubleCards;
    Ref<NameConditions::NameConditionsQuestItems> _questItems;
    std::vector<SpritePtr> _shirts;
    std::vector<SpritePtr> _doubleShirts;
    std::vector<std::string> _backs;
    std::pair<int, SpritePtr> _loadedBackground{0, nullptr};
};

}  // namespace ottra::game::view
