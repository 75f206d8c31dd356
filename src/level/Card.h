#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Lifetime.h"
#include "level/Bloodsucker.h"
#include "level/CardParts.h"
#include "model/special/Vocabulary.h"

namespace ottra::level {

/// One card of a level: where it lies, its kind, that kind's settings and what is attached to it.
///
/// A card keeps the settings of every kind, so switching kinds in the editor loses nothing; only those of the current
/// kind are read and written. Every edit raises OnUpdate and then OnModify.
class Card final : public Lifetime {
public:
    Card() = default;
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    /// The card's index in its level, which keeps it up to date. 0 is the bottom.
    int OrderInLayer() const { return _orderInLayer; }
    void SetOrderInLayer(int order);

    float PosX() const { return _posX; }
    void SetPosX(float x);
    float PosY() const { return _posY; }
    void SetPosY(float y);
    /// Degrees, counter-clockwise.
    float Rot() const { return _rot; }
    void SetRot(float rot);

    model::eCard Type() const { return _type; }
    void SetType(model::eCard type);
    /// The size follows from the kind.
    float SizeX() const;
    float SizeY() const;

    const CardNormal& Normal() const { return _normal; }
    const CardToTalon& ToTalon() const { return _toTalon; }
    const CardWild& Wild() const { return _wild; }
    const CardDoubleNominal& DoubleNominal() const { return _doubleNominal; }
    const CardChangeNominal& CangeNominal() const { return _changeNominal; }
    const CardCat& Cat() const { return _cat; }
    const CardLock& Lock() const { return _lock; }
    const CardLadder& Ladder() const { return _ladder; }
    const CardGolden& Golden() const { return _golden; }
    const CardQuest& Quest() const { return _quest; }
    const CardDove& Dove() const { return _dove; }
    const CardLetter& Letter() const { return _letter; }

    CardNormal& Normal() { return _normal; }
    CardToTalon& ToTalon() { return _toTalon; }
    CardWild& Wild() { return _wild; }
    CardDoubleNominal& DoubleNominal() { return _doubleNominal; }
    CardChangeNominal& CangeNominal() { return _changeNominal; }
    CardCat& Cat() { return _cat; }
    CardLock& Lock() { return _lock; }
    CardLadder& Ladder() { return _ladder; }
    CardGolden& Golden() { return _golden; }
    CardQuest& Quest() { return _quest; }
    CardDove& Dove() { return _dove; }
    CardLetter& Letter() { return _letter; }

    const std::vector<IBloodsucker>& Bloodsuckers() const { return _bloodsuckers; }
    void AddBloodsucker(IBloodsucker bloodsucker);
    void UpdateBloodsucker(int index, IBloodsucker bloodsucker);
    void RemoveBloodsucker(int index);
    void RemoveBloodsuckers();

    const Event<>& OnUpdate() const { return _onUpdate; }
    const Event<>& OnModify() const { return _onModify; }
    /// After a move, with the x and y that the card had before.
    const Event<Card&, float, float>& OnUpdatePosition() const { return _onUpdatePosition; }

    Json Serialize() const;
    /// Unknown codes are reported and read as `_END`. Throws BadLevel.
    void Deserialize(const Json& json);

private:
    struct KeyedPart {
        std::string_view key;
        SerializeblePart* part = nullptr;
    };

    /// The current kind's settings. A kind that cannot lie in a level has none, which is reported.
    KeyedPart CurrentPart();
    void Update();
    std::function<void()> Updater();

    float _posX = 0;
    float _posY = 0;
    float _rot = 0;
    model::eCard _type = model::eCard::NORMAL;
    CardNormal _normal{Updater()};
    CardToTalon _toTalon{Updater()};
    CardWild _wild{Updater()};
    CardDoubleNominal _doubleNominal{Updater()};
    CardChangeNominal _changeNominal{Updater()};
    CardCat _cat{Updater()};
    CardLock _lock{Updater()};
    CardLadder _ladder{Updater()};
    CardGolden _golden{Updater()};
    CardQuest _quest{Updater()};
    CardDove _dove{Updater()};
    CardLetter _letter{Updater()};
    std::vector<IBloodsucker> _bloodsuckers;
    int _orderInLayer = 0;

    Event<> _onUpdate;
    Event<> _onModify;
    Event<Card&, float, float> _onUpdatePosition;
};

using ICard = const Card;
using ICardEditor = Card;

}  // namespace ottra::level
