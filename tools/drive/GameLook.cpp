/*
 * Reads the running game for a script: its cards, profile, windows and input locks. The card
 * functions join two sources by card id, the level's model and the card views found by walking the
 * scenes, and nothing is kept between calls. LookAtCards lists the views that the model can place,
 * while LookAtStrays checks both directions, each model card against its view and each held view
 * against the model. Without a level's table both give an empty list.
 */
#include "drive/GameLook.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "base/Numbers.h"
#include "bot/MoveChooser.h"
#include "core/DI.h"
#include "drive/Screen.h"
#include "drive/Table.h"
#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/ViewModelWrapper.h"
#include "game/managers/GameStateManager.h"
#include "game/view/cards/Card.h"
#include "game/view/containers/CardContainer.h"
#include "game/view/hud/IEndComboButton.h"
#include "game/view/places/Placement.h"
#include "model/engine/Context.h"
#include "model/engine/cards/Card.h"
#include "model/engine/table/Field.h"
#include "model/engine/table/IGoldenCardsContainer.h"
#include "model/engine/table/Talon.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "ui/InputLock.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"

namespace ottra::drive {
namespace {

using model::ModelBase;

// Indexed by the numeric value of the suit, so the letters must keep the enum's order.
constexpr std::string_view SUIT_LETTERS = "HDCS";

/// "8H", "10S", "AD/KC" for a card of two faces; null for a card without a face.
Json FaceOf(const ModelBase::Card& card) {
    // A pair whose suit is `_END` or beyond adds its face alone. The slash goes in only once there
    // is text, so one pair gives "8H" and two give "AD/KC".
    std::string text;
    for (const model::FaceSuit& pair : card.FaceSuitPairs()) {
        text += text.empty() ? "" : "/";
        text += model::CardFaceConvert::ToStr(pair.face);
        if (pair.suit < model::eSuit::_END) {
            text += SUIT_LETTERS[static_cast<std::size_t>(pair.suit)];
        }
    }
    return text.empty() ? Json() : Json(text);
}

// Looks through the field, the talon, the used pile and the gold cards, and gives null when none
// holds the id. The pointer is the model's own, so use it only while the table keeps the card.
const ModelBase::Card* FindModelCard(const ModelBase::Context& table, int cardId) {
    for (const ModelBase::CardList* pile :
         {&table.Field().AllCards(), &table.Talon().TalonCards(), &table.Talon().UsedCards()}) {
        for (const ModelBase::CardPtr& card : *pile) {
            if (card->Id() == cardId) {
                return card.get();
            }
        }
    }
    for (const ModelBase::CardPtr& card : table.GoldCardsContainer().Cards()) {
        if (card->Id() == cardId) {
            return card.get();
        }
    }
    return nullptr;
}

/// Whether a tap on the card would move it: a fitting card of the table, the talon's top card, any reserve card.
bool IsPlayable(const ModelBase::Context& table, const ModelBase::Card& card, model::eCardPlace place) {
    switch (place) {
        case model::eCardPlace::FIELD: return bot::IsPlayable(table, card);
        // The end of the list is the top of the pile. `back()` needs a card there, so TALON may be
        // passed only for a card that is in the talon.
        case model::eCardPlace::TALON: return table.Talon().TalonCards().back()->Id() == card.Id();
        case model::eCardPlace::GOLD_CARDS_CONTAINER: return true;
        default: return false;
    }
}

// Prefers a point where a tap reaches the object. A covered object falls back to the centre of its
// bounds, and one whose layer has no camera to a default point, so the result alone does not prove
// that a tap would work.
Vec2 ScreenPointOf(SceneObject& object) {
    if (const auto point = FindTapPoint(object)) {
        return *point;
    }
    const Vec2 world = object.GetTransform().WorldBounds().Center();
    const Camera* camera = Camera::ForLayer(object.Layer());
    return camera ? camera->WorldToScreen(world) : Vec2();
}

/// How far a card at rest may stand from its place's pose for it: world units, degrees and scale.
constexpr float POSITION_TOLERANCE = 1.0f;
constexpr float ROTATION_TOLERANCE = 0.5f;
// A scale of 1.004 passes for 1, while 1.006 is reported.
constexpr float SCALE_TOLERANCE = 0.005f;

/// The place's own word on where the card stands, as a text when the card is elsewhere.
std::optional<std::string> PoseMismatch(const game::Placement& place, const game::view::Card& view) {
    // Position, rotation and scale are each optional in the pose, and one that the place leaves
    // unset is not checked. Only the first difference is told, in that order.
    const std::optional<game::sCardPosComplex> pose = place.GetCorrectPositionForCard(view.Id());
    if (!pose) {
        return "is not among its place's cards";
    }
    if (pose->Pos && Length(view.Pos() - *pose->Pos) > POSITION_TOLERANCE) {
        return fmt::format("stands at ({:.0f}, {:.0f}), not at ({:.0f}, {:.0f})", view.Pos().x, view.Pos().y,
                           pose->Pos->x, pose->Pos->y);
    }
    // The remainder folds whole turns away: 359.8 against 0 differs by 0.2 degrees and passes,
    // where a plain subtraction would report almost a full turn. The message still prints the
    // angles as they are.
    if (pose->Rot && std::abs(std::remainder(view.Rot() - *pose->Rot, 360.0f)) > ROTATION_TOLERANCE) {
        return fmt::format("is turned {:.1f} degrees, not {:.1f}", view.Rot(), *pose->Rot);
    }
    if (pose->Scale && std::abs(view.Scale() - *pose->Scale) > SCALE_TOLERANCE) {
        return fmt::format("has scale {:.3f}, not {:.3f}", view.Scale(), *pose->Scale);
    }
    return std::nullopt;
}

// Adds what is wrong with one model card to `strays`. A missing, doubled or misplaced view ends
// the check, since the later steps need exactly one view and its place; pose and facing are
// independent, so a card can add two texts.
void CheckModelCard(const ModelBase::Card& card, model::eCardPlace place,
                    const std::map<int, std::vector<const game::view::Card*>>& views,
                    const std::map<model::eCardPlace, const game::Placement*>& places, Json& strays) {
    const auto found = views.find(card.Id());
    const std::string name = fmt::format("card {} ({})", card.Id(), ToString(place));
    // A wind mill that has blown stays in the used pile, under the card drawn over it, but its view is gone for good.
    if (found == views.end() && place == model::eCardPlace::TALON_USED && card.CardType() == model::eCard::WIND_MILL) {
        return;
    }
    if (found == views.end()) {
        strays.push_back(name + " has no view");
        return;
    }
    if (found->second.size() > 1) {
        strays.push_back(fmt::format("{} has {} views", name, found->second.size()));
        return;
    }
    const game::view::Card& view = *found->second.front();
    const auto holder = places.find(place);
    // Only a direct child of the place's object counts as lying in it, so a card under a flight's
    // container is reported here. The test also guards the use of `holder` below.
    if (holder == places.end() || view.Object().Parent() != &holder->second->Object()) {
        strays.push_back(name + " lies outside its place");
        return;
    }
    if (const auto mismatch = PoseMismatch(*holder->second, view)) {
        strays.push_back(name + " " + *mismatch);
    }
    // The talon's cards lie face down and the used pile's face up, whatever the model's flag says there.
    const bool isBack = place == model::eCardPlace::TALON        ? true
                        : place == model::eCardPlace::TALON_USED ? false
                                                                 : card.IsBack();
    if (view.IsShirt() != isBack) {
        strays.push_back(name + (view.IsShirt() ? " shows its back, but the model has it open"
                                                : " shows its face, but the model has it closed"));
    }
}

}  // namespace

Json LookAtStrays() {
    Json strays = Json::array();
    const Ref<game::ViewModelWrapper> wrapper = Engine::Get().Scenes().FindComponent<game::ViewModelWrapper>();
    const ModelBase::Context* table = FindTable();
    if (!wrapper || !table) {
        return strays;
    }
    // An ended level's cards leave the table as its end animations please, the talon's flying off after a win.
    const Ref<game::GameStateManager> state = Engine::Get().Scenes().FindComponent<game::GameStateManager>();
    if (state && state->IsGameComplete()) {
        return strays;
    }
    // A lock is only one more entry; the cards are still compared, so a script sees both.
    if (wrapper->Locker().IsLock()) {
        strays.push_back("the model is locked");
    }
    // Keeps a list for each id rather than one view, so that doubled views can be counted and
    // reported.
    std::map<int, std::vector<const game::view::Card*>> views;
    std::map<model::eCardPlace, const game::Placement*> places;
    // Inactive objects are passed over, so a card whose only view is inactive is reported as
    // having none.
    Engine::Get().Scenes().Walk(
        [&](SceneObject& object) {
            if (const auto* view = object.FindComponent<game::view::Card>()) {
                views[view->Id()].push_back(view);
            }
            if (const auto* place = object.FindComponent<game::Placement>()) {
                places[place->CardPlace()] = place;
            }
        },
        eInactive::SKIP);

    const auto check = [&](const ModelBase::CardList& cards, model::eCardPlace place) {
        for (const ModelBase::CardPtr& card : cards) {
            CheckModelCard(*card, place, views, places, strays);
        }
    };
    check(table->Field().AllCards(), model::eCardPlace::FIELD);
    check(table->Talon().TalonCards(), model::eCardPlace::TALON);
    check(table->Talon().UsedCards(), model::eCardPlace::TALON_USED);
    check(table->GoldCardsContainer().Cards(), model::eCardPlace::GOLD_CARDS_CONTAINER);

    // Views of cards that the model no longer has, left in a place or in a flight's container. Quest items taken off
    // the table live on in the inventory, and the picture on the wild card button is in neither.
    for (const auto& [id, list] : views) {
        for (const game::view::Card* view : list) {
            // A view without a parent is not held by anything and is left alone. Each held view
            // adds its own text, so two views of one lost card give two entries.
            const SceneObject* holder = view->Object().Parent();
            const auto* place = holder ? holder->FindComponent<game::Placement>() : nullptr;
            const bool isHeld = holder && (holder->FindComponent<game::CardContainer>() ||
                                           (place && place->CardPlace() != model::eCardPlace::TAKED_QUEST_ITEMS));
            if (isHeld && !PlaceOf(*table, id)) {
                strays.push_back(fmt::format("card {} is shown, but the model has no such card", id));
            }
        }
    }
    return strays;
}

// Tries the card's own view first and turns to the end-combo button only for a card in the talon.
// Empty when the card has no view, or when neither the view nor the button can be reached.
std::optional<Vec2> CardTapPoint(int cardId) {
    SceneObject* view = FindCardView(cardId);
    if (!view) {
        return std::nullopt;
    }
    if (const auto point = FindTapPoint(*view)) {
        return point;
    }
    const ModelBase::Context* table = FindTable();
    // An id that the model cannot place gives an empty optional, which differs from TALON and so
    // ends here as well.
    if (!table || PlaceOf(*table, cardId) != model::eCardPlace::TALON) {
        return std::nullopt;
    }
    SceneObject* button = nullptr;
    Engine::Get().Scenes().Walk(
        [&](SceneObject& object) {
            // The first button met is kept; the walk goes on, but later ones do not replace it.
            button = button ? button : (object.FindComponent<game::IEndComboButton>() ? &object : nullptr);
        },
        eInactive::SKIP);
    return button ? FindTapPoint(*button) : std::nullopt;
}

Json LookAtCards() {
    Json cards = Json::array();
    const ModelBase::Context* table = FindTable();
    Engine::Get().Scenes().Walk(
        [&](SceneObject& object) {
            const auto* view = object.FindComponent<game::view::Card>();
            if (view == nullptr) {
                return;
            }
            // Without a table both lookups stay empty and the check below skips every view, so the
            // result is an empty list.
            const ModelBase::Card* card = table ? FindModelCard(*table, view->Id()) : nullptr;
            const std::optional<model::eCardPlace> place = table ? PlaceOf(*table, view->Id()) : std::nullopt;
            if (!place) {
                return;  // A picture of a card, such as a button's, or one on its way out.
            }
            // Engine points count from the bottom left and a look's from the top left. The flip
            // comes before the rounding, so only the final value is rounded.
            const Vec2 point = FlipVertically(ScreenPointOf(object));
            // The face follows the side that the view shows, not the model's flag: during a turn
            // it stays null until the view itself has its face up.
            cards.push_back({{"id", view->Id()},
                             {"place", ToString(*place)},
                             {"kind", ToString(view->Type())},
                             {"face", card && !view->IsShirt() ? FaceOf(*card) : Json()},
                             {"playable", card && IsPlayable(*table, *card, *place)},
                             {"x", RoundToInt(point.x)},
                             {"y", RoundToInt(point.y)}});
        },
        eInactive::SKIP);
    return cards;
}

Json LookAtLevel() {
    // Null rather than 0 when there is no manager, so a script can tell a profile that is not
    // there from a real value. Gold and pearls below work the same way.
    const Ref<profile::IGameProgressManager> progress = DI::Get<profile::IGameProgressManager>();
    return progress ? Json(progress->MaxOpenedLevelId()) : Json();
}

Json LookAtGold() {
    const Ref<profile::ICoinsManager> coins = DI::Get<profile::ICoinsManager>();
    return coins ? Json(coins->Coins().Value()) : Json();
}

Json LookAtPearls() {
    const Ref<profile::IVirtualGoodsManager> goods = DI::Get<profile::IVirtualGoodsManager>();
    return goods ? Json(goods->Pearls().Value()) : Json();
}

Json LookAtWindows() {
    Json windows = Json::array();
    if (const Ref<WindowManager> manager = WindowManager::Inst()) {
        for (const Ref<Window>& window : manager->OpenWindows()) {
            // An empty reference in the manager's list is left out, as it has no name to read.
            if (window) {
                windows.push_back(window->Object().Name());
            }
        }
    }
    return windows;
}

Json LookAtLocks() {
    return InputLock::GetAllGuiLocks();
}

}  // namespace ottra::drive
