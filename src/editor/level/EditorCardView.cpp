/*
 * Draws one card of the edited level and turns taps and drags on it into events and card changes.
 * Create clones the layout and Init ties the copy to its card; from then on each card update runs
 * UpdateCard, which rebuilds position, picture, attachments and drawing order from the card alone.
 * A drag does not move the view directly: it writes to the card, and the view follows through the
 * update. Init must come before anything that reads the card, since most methods use it unchecked.
 */
#include "editor/level/EditorCardView.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

#include "base/Assert.h"
#include "base/EnumNames.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"

namespace ottra::editor::level {
namespace {

// The group cover is painted only for the camera whose scene object has this name; other cameras
// see the card without it.
constexpr const char* MAIN_CAMERA = "MainCamera";
constexpr Color GROUP_COVER{200 / 255.0f, 0, 0, 200 / 255.0f};

// The selection pulse: how fast it beats, and how far it fades and grows.
constexpr float PULSE_SPEED = 13;
constexpr float PULSE_FADE = 0.2f;
constexpr float PULSE_GROWTH = 0.1f;

}  // namespace

void EditorCardView::Describe(Schema<EditorCardView>& schema) {
    schema.Inherit<Drawable>();
    schema.Required("internal", &EditorCardView::_internal);
    schema.Required("internalAlpha", &EditorCardView::_internalAlpha);
    schema.Required("sprite", &EditorCardView::_sprite);
    schema.Required("cardToTalonSprite", &EditorCardView::_cardToTalonSprite);
    schema.Required("wildSprite", &EditorCardView::_wildSprite);
    schema.Required("catSprite", &EditorCardView::_catSprite);
    schema.Required("ladderSprite", &EditorCardView::_ladderSprite);
    schema.Required("questItemSprite", &EditorCardView::_questItemSprite);
    schema.Required("doveSprite", &EditorCardView::_doveSprite);
    schema.Required("letterSprite", &EditorCardView::_letterSprite);
    schema.Required("lockArea", &EditorCardView::_lockArea);
    schema.Required("changeNominal", &EditorCardView::_changeNominal);
    schema.Required("countText", &EditorCardView::_countText);
    schema.Required("bloodsuckers", &EditorCardView::_bloodsuckerResources);
    schema.Required("bloodsuckerContainer", &EditorCardView::_bloodsuckerContainer);
    schema.Required("bloodsuckerPosMarker", &EditorCardView::_bloodsuckerPosMarker);
    schema.Required("lockPart", &EditorCardView::_lockPartResource);
    schema.Required("collider", &EditorCardView::_collider);
}

Ref<EditorCardView> EditorCardView::Create(SceneObject& parent, CardPtr card) const {
    const Ref<EditorCardView> copy = Clone(*this, &parent);
    copy->Object().SetActive(true);
    copy->Init(std::move(card));
    return copy;
}

void EditorCardView::Init(CardPtr card) {
    _card = std::move(card);
    _card->OnUpdate().Subscribe(this, &EditorCardView::UpdateCard);
    // The first update is made by hand, because the subscription reports only later changes. It
    // runs before the input registration, so the card is placed and its collider sized by the time
    // taps can arrive.
    UpdateCard();
    _inputEventSystem->RegisterClick(this);
    _inputEventSystem->RegisterDrag(this);
}

// Both guards matter: the input system may already be gone, and a layout that only served as a
// template has no card to unsubscribe from.
void EditorCardView::OnDestroy() {
    if (const Ref<game::IInputEventSystem>& input = _inputEventSystem.Value()) {
        input->UnregisterClick(*this);
        input->UnregisterDrag(*this);
    }
    if (_card) {
        _card->OnUpdate().Unsubscribe(this);
    }
}

void EditorCardView::SetIsSelected(bool isSelected) {
    _isSelected = isSelected;
    // Resetting in both directions ends a pulse at full opacity and normal size; while selected,
    // OnFrame overwrites these values on the next frame.
    ResetLook();
}

void EditorCardView::Destroy() {
    Object().Destroy();
}

void EditorCardView::SetGroupDragger(std::shared_ptr<ICardGroupDragger> cardGroupDragger) {
    _cardGroupDragger = std::move(cardGroupDragger);
}

int EditorCardView::SortingOrder() const {
    // This is the base order of the card's band, not the higher order of the cover: a card on
    // layer 3 answers 60, not 79.
    return _sprite->SortingOrder();
}

Transform& EditorCardView::RegisteredTransform() const {
    return GetTransform();
}

void EditorCardView::OnMeClick() {
    _onClick.Raise(*this);
}

Ref<game::IDragBody> EditorCardView::OnDragBegin() {
    // In a group the shared dragger takes over and is told which card was grabbed. Otherwise a
    // fresh dragger starts from this card's present position. In both cases a member keeps the
    // shared pointer, because only a Ref made from the raw pointer is returned.
    if (_cardGroupDragger) {
        _cardGroupDragger->Start(*_card);
        return _cardGroupDragger.get();
    }
    _cardDragger = std::make_shared<CardDragger>(_card, _cardDragRounding.Value());
    return _cardDragger.get();
}

void EditorCardView::OnFrame() {
    if (!_isSelected) {
        return;
    }
    const auto t = static_cast<float>(Time::Now());
    // x swings between 0 and 1. At 1 the card is largest and faintest, scale 1.1 and alpha 0.8; at
    // 0 it is back to scale 1 and alpha 1.
    const float x = 0.5f + 0.5f * std::cos(PULSE_SPEED * t);
    _internalAlpha->SetAlpha(1 - PULSE_FADE + PULSE_FADE * (1 - x));
    _internal->SetLocalScale(1 + PULSE_GROWTH * x);
}

void EditorCardView::Draw(Painter& painter) {
    if (!_card || !_cardGroupDragger || painter.GetCamera().Object().Name() != MAIN_CAMERA) {
        return;
    }
    painter.FillRect(Rect::FromCenter({}, {_card->SizeX(), _card->SizeY()}), GROUP_COVER);
}

void EditorCardView::ResetLook() {
    _internalAlpha->SetAlpha(1);
    _internal->SetLocalScale(1);
}

void EditorCardView::UpdateCard() {
    GetTransform().SetLocalPosition({_card->PosX(), _card->PosY()});
    GetTransform().SetLocalRotation(_card->Rot());
    _rot = _card->Rot();
    _collider->SetSize({_card->SizeX(), _card->SizeY()});

    // The optional parts are switched off first and the sprite on, so DrawKind only has to enable
    // what the present type needs and nothing is left over from an earlier type.
    _lockArea->Object().SetActive(false);
    _changeNominal->Object().SetActive(false);
    _countText->Object().SetActive(false);
    _sprite->Object().SetActive(true);
    DrawKind();
    // A card that has just stopped being a lock still has its part views, and DrawKind does not
    // remove them.
    if (_card->Type() != model::eCard::LOCK) {
        RemoveLockParts();
    }
    UpdateBloodsuckers();
    // This comes last because the steps above may have created lock parts and attachments, which
    // need their order too.
    SetSortingOrderOfAll(_card->OrderInLayer() * SORTING_LAYER_STEP);
}

void EditorCardView::DrawKind() {
    game::view::ISkinManager& skin = *_skinManager;
    const auto showCount = [this](const std::string& text) {
        _countText->Object().SetActive(true);
        _countText->SetText(text);
    };
    switch (_card->Type()) {
        case model::eCard::NORMAL:
            if (_card->Normal().IsBack()) {
                skin.ApplyShirt(*_sprite);
            } else {
                skin.ApplyCard(*_sprite, _card->Normal().Suit(), _card->Normal().Face());
            }
            break;
        case model::eCard::WILD: _sprite->SetSprite(_wildSprite); break;
        case model::eCard::CARDS_TO_TALON:
            _sprite->SetSprite(_cardToTalonSprite);
            showCount(fmt::format("+{}", _card->ToTalon().CardsCount()));
            break;
        case model::eCard::DOUBLE_NOMINAL: {
            const auto& nominal = _card->DoubleNominal();
            if (nominal.IsBack()) {
                skin.ApplyDoubleShirt(*_sprite);
            } else {
                skin.ApplyDoubleCard(*_sprite, nominal.Face_1(), nominal.Suit_1(), nominal.Face_2(), nominal.Suit_2());
            }
            break;
        }
        case model::eCard::CHANGE_NOMINAL: {
            const auto& changing = _card->CangeNominal();
            if (changing.IsBack()) {
                skin.ApplyShirt(*_sprite);
            } else {
                skin.ApplyCard(*_sprite, changing.Suit(), changing.Face());
            }
            _changeNominal->Object().SetActive(true);
            // The same marker serves both directions: a negative y scale turns it upside down when
            // the nominal goes down.
            _changeNominal->GetTransform().SetLocalScale(Vec2(1, changing.IsUp() ? 1.0f : -1.0f));
            break;
        }
        case model::eCard::CAT:
            _sprite->SetSprite(_catSprite);
            // A cat with ID 2 that needs 3 clews reads "ID 2" with "#3" on the line below.
            showCount(fmt::format("ID {}\n#{}", _card->Cat().CatId(), _card->Cat().NeededClewsCount()));
            break;
        case model::eCard::LOCK: {
            // A lock has no card face; its area and its parts stand in for the sprite.
            _sprite->Object().SetActive(false);
            const auto& lock = _card->Lock();
            _lockArea->Object().SetActive(true);
            _lockArea->GetTransform().SetLocalPosition(
                {static_cast<float>(lock.AreaXOffset()), static_cast<float>(lock.AreaYOffset())});
            _lockArea->SetSize({static_cast<float>(lock.AreaWidth()), static_cast<float>(lock.AreaHeight())});
            UpdateLockParts();
            break;
        }
        case model::eCard::LADDER: _sprite->SetSprite(_ladderSprite); break;
        case model::eCard::GOLDEN:
            if (_card->Golden().IsBack()) {
                skin.ApplyShirt(*_sprite);
            } else {
                skin.ApplyGoldenCard(*_sprite, _card->Golden().Face());
            }
            break;
        case model::eCard::QUEST_ITEM: _sprite->SetSprite(_questItemSprite); break;
        case model::eCard::DOVE:
            if (_card->Dove().IsBack()) {
                skin.ApplyShirt(*_sprite);
            } else {
                _sprite->SetSprite(_doveSprite);
            }
            break;
        case model::eCard::LETTER:
            if (_card->Letter().IsBack()) {
                skin.ApplyShirt(*_sprite);
            } else {
                _sprite->SetSprite(_letterSprite);
            }
            break;
        default: Assert::Check(false, "Not found case label {}", ToString(_card->Type())); break;
    }
}

// Matches the views to the parts by index and reuses those that exist. Going from 5 parts to 3
// destroys the last two; going from 1 to 3 creates two more. Each view is then refreshed, since
// the count and the first and last flags may have changed even where the part did not.
void EditorCardView::UpdateLockParts() {
    const auto& parts = _card->Lock().Parts();
    const int count = static_cast<int>(parts.size());
    while (std::ssize(_lockParts) > count) {
        _lockParts.back()->Destroy();
        _lockParts.pop_back();
    }
    for (int index = 0; index < count; ++index) {
        if (index == std::ssize(_lockParts)) {
            _lockParts.push_back(_lockPartResource->Create(_internal->Object()));
        }
        _lockParts[index]->UpdatePart(index, count, &parts[index], index == 0, index == count - 1);
    }
}

void EditorCardView::RemoveLockParts() {
    for (const Ref<EditorLockPart>& part : _lockParts) {
        part->Destroy();
    }
    _lockParts.clear();
}

void EditorCardView::UpdateBloodsuckers() {
    std::set<model::eBloodsucker> kinds;
    for (const auto& bloodsucker : _card->Bloodsuckers()) {
        kinds.insert(bloodsucker.BloodsuckerType());
    }
    // Views whose kind is no longer on the card go first. The object has to be destroyed here, as
    // erasing the entry only drops the reference.
    std::erase_if(_bloodsuckers, [&kinds](const auto& entry) {
        if (kinds.contains(entry.first)) {
            return false;
        }
        entry.second->Destroy();
        return true;
    });
    for (const auto& bloodsucker : _card->Bloodsuckers()) {
        const model::eBloodsucker kind = bloodsucker.BloodsuckerType();
        // Views are keyed by kind, so two attachments of one kind share a view and the later one
        // sets what it shows. The lookup inserts an empty entry for a new kind.
        Ref<EditorBloodsuckerView>& view = _bloodsuckers[kind];
        if (!view) {
            view = CreateBloodsucker(kind);
        }
        if (!view) {
            // The empty entry must not stay, because SetSortingOrderOfAll calls every view in the
            // map without a check.
            _bloodsuckers.erase(kind);
            continue;
        }
        view->UpdateBloodsacker(&bloodsucker);
    }
}

Ref<EditorBloodsuckerView> EditorCardView::CreateBloodsucker(model::eBloodsucker kind) {
    // The first layout of the wanted kind is used, so the list needs one for each kind that a card
    // can carry.
    for (const Ref<EditorBloodsuckerView>& resource : _bloodsuckerResources) {
        if (resource->BloodsuckerType() == kind) {
            return resource->Create(_bloodsuckerContainer->Object(), *_bloodsuckerPosMarker);
        }
    }
    Assert::Check(false, "");
    return nullptr;
}

// Spreads the parts over the card's band of 20 orders. For layer 3 the base is 60: the sprite and
// lock area take 60, the count 61, the nominal marker 62, and lock parts and attachments start
// from 62. The next layer begins at 80.
void EditorCardView::SetSortingOrderOfAll(int order) {
    _sprite->SetSortingOrder(order);
    _lockArea->SetSortingOrder(order);
    _countText->SetSortingOrder(order + 1);
    _changeNominal->SetSortingOrder(order + 2);
    for (int i = 0; i < std::ssize(_lockParts); ++i) {
        _lockParts[i]->UpdateLayer(order + 2 + i);
    }
    for (const auto& [kind, view] : _bloodsuckers) {
        view->UpdateLayer(order + 2 + static_cast<int>(kind));
    }
    // The view's own drawing, the group cover, takes the last order of the band: above the card's
    // parts and still below the next layer. Lock parts with an index up to 16 are given orders
    // below it.
    SetSortingOrder(order + SORTING_LAYER_STEP - 1);
}

}  // namespace ottra::editor::level
