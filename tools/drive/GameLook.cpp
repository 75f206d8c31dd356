#include "drive/GameLook.h"

#include <nlohmann/json.hpp>

#include "base/EnumNames.h"
#include "base/Numbers.h"
#include "bot/MoveChooser.h"
#include "core/DI.h"
#include "drive/Screen.h"
#include "drive/Table.h"
#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/view/cards/Card.h"
#include "model/engine/Context.h"
#include "model/engine/cards/Card.h"
#include "model/engine/table/Field.h"
#include "model/engine/table/IGoldenCardsContainer.h"
#include "model/engine/table/Talon.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/GameProgressManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "ui/InputLock.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"

namespace ottra::drive {
namespace {

using model::ModelBase;

constexpr std::string_view SUIT_LETTERS = "HDCS";

/// "8H", "10S", "AD/KC" for a card of two faces; null for a card without a face.
Json FaceOf(const ModelBase::Card& card) {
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
        case model::eCardPlace::TALON: return table.Talon().TalonCards().back()->Id() == card.Id();
        case model::eCardPlace::GOLD_CARDS_CONTAINER: return true;
        default: return false;
    }
}

Vec2 ScreenPointOf(SceneObject& object) {
    if (const auto point = FindTapPoint(object)) {
        return *point;
    }
    const Vec2 world = object.GetTransform().WorldBounds().Center();
    const Camera* camera = Camera::ForLayer(object.Layer());
    return camera ? camera->WorldToScreen(world) : Vec2();
}

}  // namespace

Json LookAtCards() {
    Json cards = Json::array();
    const ModelBase::Context* table = FindTable();
    Engine::Get().Scenes().Walk(
        [&](SceneObject& object) {
            const auto* view = object.FindComponent<game::view::Card>();
            if (view == nullptr) {
                return;
            }
            const ModelBase::Card* card = table ? FindModelCard(*table, view->Id()) : nullptr;
            const std::optional<model::eCardPlace> place = table ? PlaceOf(*table, view->Id()) : std::nullopt;
            if (!place) {
                return;  // A picture of a card, such as a button's, or one on its way out.
            }
            const Vec2 point = FlipVertically(ScreenPointOf(object));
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
