/*
 * Stands in for the tutorial overlay by turning each request for an element into a stored record.
 * The Create methods share one path: Add appends a record with its kind and scale place, the
 * method fills in what it was given, and the caller gets that record back as an IElement. The
 * plain forms store a position, the Observ forms store the marker to follow. A lesson then changes
 * the record through the IElement interface, while a test reads the same record through Shown and
 * Find. Destroying an element just flags it, so its record lives as long as the player.
 */
#include "tutorial/stages/LessonPlayerFake.h"

#include <stdexcept>

namespace ottra::tutorial::test {

ElementRecord& LessonPlayerFake::Add(std::string kind, eScalePlace scalePlace) {
    // Each record has its own allocation, so growth of the vector moves the pointers and not the
    // records. References and Refs handed out earlier therefore stay valid as more elements are
    // added.
    auto& element = *_elements.emplace_back(std::make_unique<ElementRecord>());
    element.kind = std::move(kind);
    element.scalePlace = scalePlace;
    return element;
}

Ref<IElement> LessonPlayerFake::CreateAnimatedHand(Vec2 pos, AnimatedHand::eState state, eScalePlace scalePlace) {
    ElementRecord& hand = Add("hand", scalePlace);
    hand.pos = pos;
    // Hands and arrows have different state enums but share this one field, so the value is stored
    // as an int. It stays empty for the other kinds, which keeps "no state" apart from a state
    // whose value is 0.
    hand.state = static_cast<int>(state);
    return &hand;
}

Ref<IElement> LessonPlayerFake::CreateBlackArea(std::optional<Vec2> pos, eScalePlace scalePlace) {
    ElementRecord& area = Add("dark", scalePlace);
    area.pos = pos;
    return &area;
}

Ref<IElement> LessonPlayerFake::CreateHintText(std::string_view name, std::optional<Vec2> pos, eScalePlace scalePlace) {
    // A hint's kind is its own name, so a test looks it up as "HintText_8" and not as "hint". The
    // view is copied because the record outlives the call.
    ElementRecord& hint = Add(std::string(name), scalePlace);
    hint.pos = pos;
    return &hint;
}

Ref<IElement> LessonPlayerFake::CreateOrangeArrow(Vec2 pos, OrangeArrow::eState state, eScalePlace scalePlace) {
    ElementRecord& arrow = Add("arrow", scalePlace);
    arrow.pos = pos;
    arrow.state = static_cast<int>(state);
    return &arrow;
}

Ref<IElement> LessonPlayerFake::CreateLockArea(std::optional<Vec2> pos, std::optional<Vec2> buttonSize,
                                               std::shared_ptr<IButtonScaler> scaler, Callback onClick,
                                               eScalePlace scalePlace) {
    ElementRecord& lock = Add("lock", scalePlace);
    lock.pos = pos;
    lock.buttonSize = buttonSize;
    lock.scaler = std::move(scaler);
    // The callback is stored and not called here. A test plays the tap by calling it on the
    // record.
    lock.onClick = std::move(onClick);
    return &lock;
}

Ref<IElement> LessonPlayerFake::CreateContainer(std::optional<Vec2> pos, eScalePlace scalePlace) {
    ElementRecord& container = Add("container", scalePlace);
    container.pos = pos;
    return &container;
}

Ref<IElement> LessonPlayerFake::CreateAnimatedHandObserv(Ref<ITutorialMarkerQMButton> marker,
                                                         AnimatedHand::eState state, eScalePlace scalePlace) {
    ElementRecord& hand = Add("hand", scalePlace);
    // The position stays empty for a followed element until something calls SetPos, so a test has
    // to check followed and not pos.
    hand.followed = std::move(marker);
    hand.state = static_cast<int>(state);
    return &hand;
}

Ref<IElement> LessonPlayerFake::CreateBlackAreaObserv(Ref<ITutorialMarkerQMButton> marker, eScalePlace scalePlace) {
    ElementRecord& area = Add("dark", scalePlace);
    area.followed = std::move(marker);
    return &area;
}

Ref<IElement> LessonPlayerFake::CreateHintTextObserv(std::string_view name, Ref<ITutorialMarkerQMButton> marker,
                                                     eScalePlace scalePlace) {
    ElementRecord& hint = Add(std::string(name), scalePlace);
    hint.followed = std::move(marker);
    return &hint;
}

Ref<IElement> LessonPlayerFake::CreateOrangeArrowObserv(Ref<ITutorialMarkerQMButton> marker, OrangeArrow::eState state,
                                                        eScalePlace scalePlace) {
    ElementRecord& arrow = Add("arrow", scalePlace);
    arrow.followed = std::move(marker);
    arrow.state = static_cast<int>(state);
    return &arrow;
}

Ref<IElement> LessonPlayerFake::CreateLockAreaObserv(Ref<ITutorialMarkerQMButton> marker,
                                                     std::optional<Vec2> buttonSize,
                                                     std::shared_ptr<IButtonScaler> scaler, Callback onClick,
                                                     eScalePlace scalePlace) {
    ElementRecord& lock = Add("lock", scalePlace);
    lock.followed = std::move(marker);
    lock.buttonSize = buttonSize;
    lock.scaler = std::move(scaler);
    lock.onClick = std::move(onClick);
    return &lock;
}

Ref<IElement> LessonPlayerFake::CreateContainerObserv(Ref<ITutorialMarkerQMButton> marker, eScalePlace scalePlace) {
    ElementRecord& container = Add("container", scalePlace);
    container.followed = std::move(marker);
    return &container;
}

// The list is a snapshot of pointers it doesn't own. An element destroyed after the call stays in
// a list already taken, and its pointer remains valid while the player exists.
std::vector<ElementRecord*> LessonPlayerFake::Shown() const {
    std::vector<ElementRecord*> shown;
    for (const auto& element : _elements) {
        if (!element->isDestroyed) {
            shown.push_back(element.get());
        }
    }
    return shown;
}

// Destroyed records are passed over. If a lesson makes a hand, destroys it and makes another, the
// second one is returned; with two shown at once, it's the earlier.
ElementRecord& LessonPlayerFake::Find(std::string_view kind) const {
    for (ElementRecord* element : Shown()) {
        if (element->kind == kind) {
            return *element;
        }
    }
    // Throwing makes the test fail with the missing kind in its message, and lets callers use the
    // result without a null check.
    throw std::runtime_error("No element " + std::string(kind));
}

}  // namespace ottra::tutorial::test
