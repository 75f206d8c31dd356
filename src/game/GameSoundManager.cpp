/*
 * Subscribes to the events of the model and of the level's managers, and answers them with sounds
 * chosen by name. `OnStart` makes the subscriptions and starts the music; after that the handlers
 * do the work. A few fields carry state between events: `_cardFlipCounter` thins out the flip
 * sounds until the HUD appears, `_playChain` mutes the chain sounds during the windmill boost, and
 * `_cardCreate` is subscribed only while cards are being added to the talon.
 */
#include "game/GameSoundManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "model/special/SoundInLevels.h"
#include "platform/Platform.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/sound/SoundCutter.h"
#include "ui/sound/SoundManager.h"

namespace ottra::game {

void GameSoundManager::Play(const std::string& name) {
    SoundCutter::PlaySound(name);
}

void GameSoundManager::PlayLater(float delay, std::string name) {
    // The name is moved into the callback, as it has to live until the timer fires.
    CoroutineInterpolator::TimerUnmanaged(this, delay, [name = std::move(name)] { Play(name); });
}

void GameSoundManager::OnStart() {
    SubscribeToModel(ModelEvents(_eventManager));
    SubscribeToLevel();
    SoundManager::PlayMusic(model::SoundInLevels::GetSoundName(_gameProgressManager->CurrentLevel().LevelId()), true);
}

void GameSoundManager::OnDestroy() {
    // A loop outlives the scene unless it is stopped.
    SoundManager::StopSound(DOVE_IDLE);
}

void GameSoundManager::SubscribeToModel(GameEvents& events) {
    // This subscription is kept apart from the next one to the same event, so that `OnUIAppear`
    // can cancel the flip sounds and leave the dove and letter sound working.
    _flipCounter = events.OnCardTurnOver.Subscribe(this, [this] {
        // Every second flip sounds: the first raises the counter to 1 in silence, the second
        // raises it to 2, plays and resets it. Four flips give two sounds.
        if (++_cardFlipCounter > 1) {
            Play("CardFlip");
            _cardFlipCounter = 0;
        }
    });
    events.OnCardTurnOver.Subscribe(this, [](const model::ModelBase::CardViewPtr& card, bool isBack) {
        if (!isBack && (card->CardType() == eCard::DOVE || card->CardType() == eCard::LETTER)) {
            Play("DoveCardAppear");
        }
    });
    events.OnCardTakenMissed.Subscribe(this, [] { Play("MissedCard"); });
    events.OnCardDestroy.Subscribe(this, [this](eCardPlace, const auto&, model::eCardDestroy type) {
        if (type == model::eCardDestroy::BOOST_CUT) {
            PlayLater(BOOST_CUT_DELAY, "BoostCut");
        }
    });
    // Until the windmill ends, `OnSoundCombo` plays "Coin" in place of the chain sounds.
    events.OnUseBoostWindMillStart.Subscribe(this, [this] {
        Play("BoostWindmillWork");
        _playChain = false;
    });
    events.OnUseBoostWindMillEnd.Subscribe(this, [this] { _playChain = true; });
    // The random number starts at 0 and the names at 1, hence the + 1: 0 gives "arc1".
    events.OnCardRemovedFromField.Subscribe(
        this, [] { Play(fmt::format("arc{}", platform::Current().random.Range(0, ARC_SOUNDS) + 1)); });
    events.OnUndoCardRemovedFromField.Subscribe(this, [] { Play("arcundo"); });
    events.OnLockRemoved.Subscribe(this, [] { Play("HarvestDisappear"); });
    events.OnUseCardOnLock.Subscribe(this, [this] { PlayLater(LOCK_BROKEN_DELAY, "LockBroken"); });
    events.OnBombBlow.Subscribe(this, [](const auto& bomb) {
        if (bomb->BSType() == model::eBloodsucker::BOMB) {
            Play("BombDetonated");
        }
    });
    events.OnVisibleAreaInit.Subscribe(this, [] { Play("CardAppearOnTable"); });
    events.OnMoveVisibleArea.Subscribe(this, [](bool isFastMove, bool, float, float) {
        if (!isFastMove) {
            Play("CardAppearOnTable");
        }
    });
    events.OnCardCantMove.Subscribe(this, [] { Play("InvalidClick"); });
    // These names start at 0, so nothing is added. The sound is picked when the event arrives, not
    // when the delay is over.
    events.OnCatClewMoveToCat.Subscribe(this, [this] {
        PlayLater(LYRE_DELAY, fmt::format("lyre_{}", platform::Current().random.Range(0, LYRE_SOUNDS)));
    });
    events.OnCardsToTalonTakeStart.Subscribe(this, [this] {
        // Any earlier subscription goes first, so two starts in a row still give one sound for
        // each created card.
        _cardCreate.Cancel();
        // The events are fetched again because this handler runs long after `SubscribeToModel` has
        // returned, and its parameter is not captured.
        _cardCreate = ModelEvents(_eventManager).OnCardCreate.Subscribe(this, [] { Play("NCardsWork"); });
    });
    events.OnCardsToTalonTakeEnd.Subscribe(this, [this] { _cardCreate.Cancel(); });
    events.OnCardFromTalonMoveAndDestroyLeaves.Subscribe(this, [] { Play("LeavesRemove"); });
    events.OnDoveChangeState.Subscribe(this, [this](bool isOnScreen, const auto&) { OnDoveChangeState(isOnScreen); });
    events.OnDoveCooperateWithLetter.Subscribe(this, [this] { PlayLater(DOVE_PICK_UP_DELAY, "DovePickUpLetter"); });
}

void GameSoundManager::SubscribeToLevel() {
    const IGameMediator& mediator = *_gameMediator;
    mediator.OnLevelComplete().Subscribe(this, [] { SoundManager::PlayMusic("levelend", true); });
    mediator.OnLevelLose().Subscribe(this, [] { Play("LoseLevel"); });
    mediator.OnUIAppear().Subscribe(this, &GameSoundManager::OnUIAppear);
    mediator.OnBoostAppear().Subscribe(this, &GameSoundManager::OnBoostAppear);
    mediator.OnStartedLoadingNextScene().Subscribe(this, [] { SoundManager::StopAllMusic(); });

    _gameLeftCardsManager->OnUpdateState().Subscribe(this, [this] {
        if (_gameLeftCardsManager->IsAvailable()) {
            Play("WindowOpen");
        }
    });
    _gameCoinManager->OnSoundCombo().Subscribe(this, &GameSoundManager::OnSoundCombo);
    _gameWildManager->OnJumpWild().Subscribe(this, [] { Play("WildJumpOnPlace"); });
    // This manager may be absent from a scene; the others used in this method are required.
    if (_gameAwardVisualManager) {
        _gameAwardVisualManager->OnTalonCardRemoved().Subscribe(this, [] { Play("TalonCardCounting"); });
    }
}

void GameSoundManager::OnUIAppear() {
    Play("WindowOpen");
    // Flips are no longer counted from here on. Moves take over, and as they are subscribed only
    // now, cards that moved before the HUD appeared made no move sound.
    _flipCounter.Cancel();
    ModelEvents(_eventManager)
        .OnCardMove.Subscribe(this, [this](const auto& card, eCardPlace from, eCardPlace to, const auto&) {
            OnCardMove(card, from, to);
        });
}

void GameSoundManager::OnCardMove(const model::ModelBase::CardViewPtr& card, eCardPlace from, eCardPlace to) {
    const eCard kind = card->CardType();
    const bool isBoostCardTaken = (kind == eCard::GOLDEN && to == eCardPlace::GOLD_CARDS_CONTAINER) ||
                                  (kind == eCard::WILD && to == eCardPlace::TALON_USED);
    // Both conditions are needed: a wild card drawn from the talon to the used pile also satisfies
    // `isBoostCardTaken`, but it does not come from the field, so it falls through to "Flip".
    if (from == eCardPlace::FIELD && isBoostCardTaken) {
        Play("BoostWildCardsWork");
    } else if (kind == eCard::QUEST_ITEM && from == eCardPlace::FIELD && to == eCardPlace::TAKED_QUEST_ITEMS) {
        Play("storyitem");
    } else if (from == eCardPlace::TALON && to == eCardPlace::TALON_USED) {
        Play("Flip");
    }
}

void GameSoundManager::OnDoveChangeState(bool isOnScreen) {
    if (!isOnScreen) {
        SoundManager::StopSound(DOVE_IDLE);
    } else if (!SoundManager::IsSoundPlaying(DOVE_IDLE)) {
        SoundManager::PlaySound(DOVE_IDLE, true);
    }
}

void GameSoundManager::OnSoundCombo(int index) {
    // The index is held within the existing sounds: 0 plays "Chain1" and 14 plays "Chain10".
    Play(_playChain ? fmt::format("Chain{}", std::clamp(index, 1, CHAIN_SOUNDS)) : std::string("Coin"));
}

// Other boosts are silent here; the cut boost is heard through `OnCardDestroy`.
void GameSoundManager::OnBoostAppear(model::eBoost boost) {
    if (boost == model::eBoost::WIND_MILL) {
        Play("BoostWindmillAppear");
    } else if (boost == model::eBoost::WILD_CARDS) {
        Play("BoostWildCardsAppear");
    }
}

}  // namespace ottra::game
