/*
 * Turns suits, faces and quest items into sprite names and puts the sprites found on images or
 * renderers. ApplyImage calls GetSprite, which asks the concrete class for a name and passes it to
 * FindSprite, so a concrete class supplies nothing but its naming rule. Values without a picture
 * give an empty name, FindSprite turns that into null, and the null is still set on the target.
 */
#include "game/view/cards/skins/NameConditions.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "base/Assert.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/schema/Schema.h"

namespace ottra::game::view::NameConditions {
namespace {

using model::eCardFace;
using model::eSuit;

// Indexed by the numeric value of eCardFace, so the order here must follow the enum. If
// FACES_COUNT grew without a new label, the extra entries would be null and count as unknown
// faces.
constexpr std::array<const char*, model::FACES_COUNT> FACE_LABELS = {"A", "2", "3",  "4", "5", "6", "7",
                                                                     "8", "9", "10", "J", "Q", "K"};

/// "A" to "K" for a dealt face, none otherwise.
const char* FaceLabel(eCardFace face) {
    // A negative value becomes a huge unsigned index, so this one comparison rejects both ends of
    // the range.
    const auto index = static_cast<std::size_t>(face);
    return index < FACE_LABELS.size() ? FACE_LABELS[index] : nullptr;
}

const char* SuitLabel(eSuit suit) {
    switch (suit) {
        case eSuit::HEART: return "Hearts";
        case eSuit::DIAMOND: return "Diamonds";
        case eSuit::CLOVER: return "Clubs";
        case eSuit::PIKE: return "Spades";
        default: return nullptr;
    }
}

bool IsRed(eSuit suit) {
    return suit == eSuit::HEART || suit == eSuit::DIAMOND;
}

bool IsBlack(eSuit suit) {
    return suit == eSuit::CLOVER || suit == eSuit::PIKE;
}

/// The two neighbouring faces that one double card may show.
const char* FacePairLabel(eCardFace face1, eCardFace face2) {
    // Only these three pairs have a label; an ace with a two, for example, gives null.
    constexpr std::array<std::pair<std::pair<eCardFace, eCardFace>, const char*>, 3> PAIRS = {{
        {{eCardFace::_A, eCardFace::_K}, "AK"},
        {{eCardFace::_K, eCardFace::_Q}, "KQ"},
        {{eCardFace::_Q, eCardFace::_J}, "QJ"},
    }};
    for (const auto& [faces, label] : PAIRS) {
        if ((face1 == faces.first && face2 == faces.second) || (face1 == faces.second && face2 == faces.first)) {
            return label;
        }
    }
    return nullptr;
}

}  // namespace

void NameConditions::Describe(Schema<NameConditions>& schema) {
    schema.Required("atlasTee", &NameConditions::_atlasTee);
}

void NameConditions::OnWake() {
    Assert::Check(!_atlasTee.empty(), "");
}

SpritePtr NameConditions::FindSprite(const std::string& spriteName) const {
    // An empty name skips the lookup but still fails the check below, so a combination refused by
    // GetSpriteName is reported there and again here.
    SpritePtr sprite = spriteName.empty() ? nullptr : Resources::FindSprite(spriteName);
    Assert::Check(sprite != nullptr, "QMAtlasTee.GetSpriteAtlas: unknown spriteName: {} - {}", _atlasTee, spriteName);
    return sprite;
}

void NameConditions::ApplyMode(Image& image, const SpritePtr& sprite, ESpriteApplyMode mode) {
    if (!sprite || mode == ESpriteApplyMode::NONE) {
        return;
    }
    Transform& transform = image.GetTransform();
    const Vec2 native = sprite->size;
    switch (mode) {
        case ESpriteApplyMode::NATIVE_SIZE: transform.SetSize(native); break;
        case ESpriteApplyMode::NATIVE_SIZE_WIDTH_FIXED:
            // Keeps the width and scales the height to the sprite's proportions: an image 200 wide
            // with a 100 by 50 sprite becomes 200 by 100. The test avoids dividing by zero, and a
            // sprite without width leaves the size alone.
            if (native.x > 0) {
                transform.SetSize({transform.Size().x, transform.Size().x * native.y / native.x});
            }
            break;
        case ESpriteApplyMode::NATIVE_SIZE_HEIGHT_FIXED:
            // The same with the height kept: an image 100 high with a 100 by 50 sprite becomes 200
            // by 100.
            if (native.y > 0) {
                transform.SetSize({transform.Size().y * native.x / native.y, transform.Size().y});
            }
            break;
        // Already handled by the early return; listed so that the switch names every mode.
        case ESpriteApplyMode::NONE: break;
    }
}

template <class... TEnum>
void NameConditionsOf<TEnum...>::ApplyImage(Image& image, TEnum... values, ESpriteApplyMode spriteApplyMode) const {
    SpritePtr sprite = GetSprite(values...);
    // A null sprite is set as well, and ApplyMode then leaves the image's size as it was.
    image.SetSprite(sprite);
    ApplyMode(image, sprite, spriteApplyMode);
}

// The mode has no effect on a sprite renderer, which only receives the picture.
template <class... TEnum>
void NameConditionsOf<TEnum...>::ApplyImage(SpriteRenderer& renderer, TEnum... values,
                                            ESpriteApplyMode /*spriteApplyMode*/) const {
    renderer.SetSprite(GetSprite(values...));
}

// The template bodies live in this source file, so each list of value types that a chooser derives
// from needs its own line here, or its ApplyImage methods will not link.
template class NameConditionsOf<eSuit, eCardFace>;
template class NameConditionsOf<eCardFace, eSuit, eCardFace, eSuit>;
template class NameConditionsOf<eCardFace>;
template class NameConditionsOf<model::eQuestItem>;

std::string NameConditionsCard::GetSpriteName(eSuit suit, eCardFace face) const {
    const char* suitLabel = SuitLabel(suit);
    const char* faceLabel = FaceLabel(face);
    // UNKNOWN has no label but is a legal value with its own picture name; any other value without
    // a label fails the check.
    const bool isKnownSuit = suitLabel != nullptr || suit == eSuit::UNKNOWN;
    const bool isKnownFace = faceLabel != nullptr || face == eCardFace::UNKNOWN;
    if (!Assert::Check(isKnownSuit && isKnownFace, "Not found card labels: {0} {1}", ToString(suit), ToString(face))) {
        return {};
    }
    // With both values unknown the name is "Card_UnknownSuit_UnknownNominal".
    if (suitLabel == nullptr) {
        return fmt::format("Card_UnknownSuit_{}", faceLabel != nullptr ? faceLabel : "UnknownNominal");
    }
    if (faceLabel == nullptr) {
        return fmt::format("Card_{}_UnknownNominal", suitLabel);
    }
    return fmt::format("{}_{}", faceLabel, suitLabel);
}

std::string NameConditionsDoubleCards::GetSpriteName(eCardFace face1, eSuit suit1, eCardFace face2, eSuit suit2) const {
    const char* faces = FacePairLabel(face1, face2);
    // A colour exists only when both suits share it: a heart and a diamond give "Red", while a
    // heart and a club give null and fail the check.
    const char* colour = IsBlack(suit1) && IsBlack(suit2) ? "Black" : IsRed(suit1) && IsRed(suit2) ? "Red" : nullptr;
    if (!Assert::Check(faces != nullptr && colour != nullptr, "Not found card labels: {0} {1} {2} {3}", ToString(face1),
                       ToString(suit1), ToString(face2), ToString(suit2))) {
        return {};
    }
    return fmt::format("DoubleNominal_{}_{}", colour, faces);
}

std::string NameConditionsGoldenCard::GetSpriteName(eCardFace face) const {
    // Answered before the label check, because a golden card of unknown face has a picture of its
    // own.
    if (face == eCardFace::UNKNOWN) {
        return "Wild_UNKNOWN";
    }
    const char* label = FaceLabel(face);
    if (!Assert::Check(label != nullptr, "Not found card label: {0}", ToString(face))) {
        return {};
    }
    return fmt::format("Wild_{}", label);
}

std::string NameConditionsQuestItems::GetSpriteName(model::eQuestItem questItem) const {
    // The icon number is the enum value plus one, padded to two digits below: value 8 gives
    // "MuseumItemIcon09". It is used only once the range check has passed.
    const int number = static_cast<int>(questItem) + 1;
    if (!Assert::Check(questItem >= model::eQuestItem::ITEM_1 && questItem < model::eQuestItem::_END,
                       "Not found card label: {0}", ToString(questItem))) {
        return {};
    }
    // The first item is the museum's key, whose icon is numbered 0.
    return fmt::format("MuseumItemIcon{:02}", questItem == model::eQuestItem::ITEM_1 ? 0 : number);
}

}  // namespace ottra::game::view::NameConditions
