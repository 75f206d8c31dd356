#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "museum/IMuseumManager.h"
#include "museum/IMuseumView.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class CanvasGroup;
class Label;
}  // namespace ottra

namespace ottra::museum {

/// Opens the item window; its badge counts the exhibits that the player's pearls can pay for now. A pointing arrow
/// swings beside it as a hint until the first tap.
class MuseumSceneBuyBtn final : public Component, public IMuseumSceneBuyBtn {
public:
    static void Describe(Schema<MuseumSceneBuyBtn>& schema);

    void ShowTutorial(float time) override;
    void HideTutorial(float time) override;
    void UpdateBtn() override;

private:
    static constexpr float ARROW_SPEED = 4.5f;  ///< Radians a second of the hint arrow's swing.

    void OnStart() override;
    void OnFrame() override;
    void SetHintAlpha(float alpha);

    DIVar<IMuseumManager> _museumManager;
    DIVar<profile::IVirtualGoodsManager> _virtualGoodsManager;
    Ref<CanvasGroup> _tutorialCanvasGroup;
    Ref<SceneObject> _tutorial;
    Ref<Transform> _tutorialArrow;
    Ref<Transform> _tutorialArrowPoint1;
    Ref<Transform> _tutorialArrowPoint2;
    Ref<Label> _itemsCount;
    Ref<SceneObject> _itemsCountPanel;
    Ref<SceneObject> _btnActive;
    Ref<SceneObject> _btnUnactive;
    float _lifeTime = 0;  ///< Seconds since the start.
    CoroutineInterpolator _hintFade{this};
};

}  // namespace ottra::museum
