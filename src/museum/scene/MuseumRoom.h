#pragma once

#include "engine/scene/Component.h"
#include "museum/IMuseumView.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class CanvasGroup;
}

namespace ottra::museum {

/// One room: the exhibits below it fade in and out together through the room's transparency group.
class MuseumRoom final : public Component, public IMuseumRoom {
public:
    static void Describe(Schema<MuseumRoom>& schema);

    std::string Id() const override { return _id; }
    std::vector<Ref<IMuseumSceneItem>> Items() const override;
    void Show(bool animate) override;
    void Hide(bool animate) override;

private:
    static constexpr float ANI_TIME = 1.0f;  ///< Seconds of a fade.

    void OnWake() override;
    void SetAlpha(float alpha);

    Ref<CanvasGroup> _group;
    std::string _id;
    CoroutineInterpolator _fade{this};
};

}  // namespace ottra::museum
