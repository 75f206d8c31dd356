/*
 * Checks that the skin name components turn suits, faces and quest items into the expected sprite
 * names, and that the pictures behind those names load. The components come from the fixture's
 * scene under "SkinManager"; the level-dependent pictures are asked of the ISkinManager bound in
 * DI. GetSpriteName is tested for its text and GetSprite for a result, while a log capture counts
 * the warnings that unanswerable requests leave.
 */
#include <string>

#include "engine/draw/Image.h"
#include "game/view/CardViewsFixture.h"
#include "game/view/cards/skins/NameConditions.h"
#include "support/LogCapture.h"

namespace ottra::game::view::test {
namespace {

using namespace NameConditions;

class SkinNamesTest : public CardViewsFixture {
protected:
    // Takes the component from the loaded scene rather than making one, so the names under test
    // come from the set-up that the scene carries. The object found is dereferenced unchecked:
    // "SkinManager" must already be in the scene.
    template <class T>
    Ref<T> Chooser() {
        return SceneObject::Find("SkinManager")->GetComponentInChildren<T>();
    }
};

// UNKNOWN is a proper input with names of its own. Either half may be unknown by itself, and the
// known half then still shows in the name, as in "Card_UnknownSuit_K".
TEST_F(SkinNamesTest, FacesAreNamedBySuitAndFace) {
    const Ref<NameConditionsCard> cards = Chooser<NameConditionsCard>();
    EXPECT_EQ(cards->GetSpriteName(eSuit::HEART, eCardFace::_A), "A_Hearts");
    EXPECT_EQ(cards->GetSpriteName(eSuit::DIAMOND, eCardFace::_10), "10_Diamonds");
    EXPECT_EQ(cards->GetSpriteName(eSuit::CLOVER, eCardFace::_J), "J_Clubs");
    EXPECT_EQ(cards->GetSpriteName(eSuit::PIKE, eCardFace::UNKNOWN), "Card_Spades_UnknownNominal");
    EXPECT_EQ(cards->GetSpriteName(eSuit::UNKNOWN, eCardFace::_K), "Card_UnknownSuit_K");
    EXPECT_EQ(cards->GetSpriteName(eSuit::UNKNOWN, eCardFace::UNKNOWN), "Card_UnknownSuit_UnknownNominal");

    // The capture starts only here, so the count of one belongs to the _END request alone. _END is
    // no suit: it gives an empty name and a warning, unlike UNKNOWN.
    ottra::test::LogCapture log;
    EXPECT_EQ(cards->GetSpriteName(eSuit::_END, eCardFace::_A), "");
    EXPECT_EQ(log.Warnings().size(), 1U);
}

// The name is built from the shared colour and the two faces with the higher one first, whatever
// the order of the arguments. King then ace of diamonds gives "Red_AK", and jack of hearts with
// queen of diamonds gives "Red_QJ": the colour has to match, the suit does not.
TEST_F(SkinNamesTest, DoubleCardsAreNamedByTheirPairOfOneColourInEitherOrder) {
    const Ref<NameConditionsDoubleCards> doubles = Chooser<NameConditionsDoubleCards>();
    EXPECT_EQ(doubles->GetSpriteName(eCardFace::_K, eSuit::PIKE, eCardFace::_Q, eSuit::CLOVER),
              "DoubleNominal_Black_KQ");
    EXPECT_EQ(doubles->GetSpriteName(eCardFace::_K, eSuit::DIAMOND, eCardFace::_A, eSuit::DIAMOND),
              "DoubleNominal_Red_AK");
    EXPECT_EQ(doubles->GetSpriteName(eCardFace::_J, eSuit::HEART, eCardFace::_Q, eSuit::DIAMOND),
              "DoubleNominal_Red_QJ");

    ottra::test::LogCapture log;
    // Two ways to have no label: ace and king in different colours, and ace and queen of one suit,
    // which are not neighbours. Each adds its own warning.
    EXPECT_EQ(doubles->GetSpriteName(eCardFace::_A, eSuit::HEART, eCardFace::_K, eSuit::CLOVER), "");
    EXPECT_EQ(doubles->GetSpriteName(eCardFace::_A, eSuit::HEART, eCardFace::_Q, eSuit::HEART), "");
    // This has to be an ASSERT, because the next line indexes the first warning and would read
    // past an empty list.
    ASSERT_EQ(log.Warnings().size(), 2U);
    EXPECT_NE(log.Warnings()[0].find("Not found card labels: _A HEART _K CLOVER"), std::string::npos);
}

TEST_F(SkinNamesTest, GoldenCardsAndQuestItemsHaveNamesOfTheirOwn) {
    const Ref<NameConditionsGoldenCard> golden = Chooser<NameConditionsGoldenCard>();
    EXPECT_EQ(golden->GetSpriteName(eCardFace::_2), "Wild_2");
    EXPECT_EQ(golden->GetSpriteName(eCardFace::_Q), "Wild_Q");
    EXPECT_EQ(golden->GetSpriteName(eCardFace::UNKNOWN), "Wild_UNKNOWN");
    const Ref<NameConditionsQuestItems> items = Chooser<NameConditionsQuestItems>();
    // The first item takes number 00, while the others checked here take their own number, such as
    // 02 for ITEM_2. A single offset from the enum value therefore cannot produce all these names.
    EXPECT_EQ(items->GetSpriteName(model::eQuestItem::ITEM_1), "MuseumItemIcon00");
    EXPECT_EQ(items->GetSpriteName(model::eQuestItem::ITEM_2), "MuseumItemIcon02");
    EXPECT_EQ(items->GetSpriteName(model::eQuestItem::ITEM_9), "MuseumItemIcon09");
    EXPECT_EQ(items->GetSpriteName(model::eQuestItem::ITEM_30), "MuseumItemIcon30");
}

TEST_F(SkinNamesTest, EveryNameThatTheGameCanAskForHasAPicture) {
    // Opened before the first request, so that a warning from any lookup below lands in the final
    // comparison. Comparing the whole list with an empty one makes a failure print the warnings
    // themselves.
    ottra::test::LogCapture log;
    const Ref<NameConditionsCard> cards = Chooser<NameConditionsCard>();
    for (const eSuit suit : {eSuit::HEART, eSuit::DIAMOND, eSuit::CLOVER, eSuit::PIKE, eSuit::UNKNOWN}) {
        // Runs one step past the last real face: the step equal to FACES_COUNT stands for UNKNOWN.
        // The cast relies on the real faces being numbered from 0 without gaps.
        for (int face = 0; face <= model::FACES_COUNT; ++face) {
            const auto value = face == model::FACES_COUNT ? eCardFace::UNKNOWN : static_cast<eCardFace>(face);
            EXPECT_TRUE(cards->GetSprite(suit, value)) << ToString(suit) << " " << ToString(value);
            // Golden cards have no suit, so one pass over the faces, during the hearts, covers
            // them.
            if (suit == eSuit::HEART) {
                EXPECT_TRUE(Chooser<NameConditionsGoldenCard>()->GetSprite(value));
            }
        }
    }
    for (int item = 0; item < static_cast<int>(model::eQuestItem::_END); ++item) {
        EXPECT_TRUE(Chooser<NameConditionsQuestItems>()->GetSprite(static_cast<model::eQuestItem>(item)));
    }
    // Both cards of a pair get the same suit, since a pair of mixed colours has no name to find a
    // picture by.
    for (const auto& [faces, suits] : {std::pair(std::pair(eCardFace::_A, eCardFace::_K), eSuit::PIKE),
                                       std::pair(std::pair(eCardFace::_K, eCardFace::_Q), eSuit::HEART),
                                       std::pair(std::pair(eCardFace::_Q, eCardFace::_J), eSuit::CLOVER)}) {
        EXPECT_TRUE(Chooser<NameConditionsDoubleCards>()->GetSprite(faces.first, suits, faces.second, suits));
    }
    EXPECT_EQ(log.Warnings(), std::vector<std::string>());
}

TEST_F(SkinNamesTest, WithoutAKnownLevelTheFirstChapterDressesTheTable) {
    ISkinManager& skins = *DI::Get<ISkinManager>();
    EXPECT_EQ(skins.GetShirt()->name, "CardBack_01");
    EXPECT_EQ(skins.GetDoubleShirt()->name, "CardBackDouble_01");
    EXPECT_EQ(skins.GetTableEpisodeIcon(1)->name, "EpisodeIcon_01");
    EXPECT_EQ(skins.GetTableEpisodeIcon(14)->name, "EpisodeIcon_14");
    // Episodes 1 to 14 have icons. A number just outside gives null instead of the nearest icon.
    EXPECT_FALSE(skins.GetTableEpisodeIcon(0));
    EXPECT_FALSE(skins.GetTableEpisodeIcon(15));
    // The Ref is a temporary, but the component belongs to the object built in the scene, so the
    // plain reference stays good after this statement.
    SpriteRenderer& backdrop = Build("<object><SpriteRenderer/></object>").GetComponent<SpriteRenderer>().operator*();
    skins.ApplyTableBack(backdrop);
    EXPECT_EQ(backdrop.GetSprite()->name, "Back_01");
    for (const std::string part : {"BackSky", "BackFloor"}) {
        Image& picture = Build("<object><Image/></object>").GetComponent<Image>().operator*();
        skins.ApplyTablePart(picture, part);
        ASSERT_TRUE(picture.GetSprite()) << part;
        EXPECT_EQ(picture.GetSprite()->name, part + "_01");
    }
}

}  // namespace
}  // namespace ottra::game::view::test
