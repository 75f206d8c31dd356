/*
 * Counts the affordable exhibits once, at start, for the badge, and on a click leaves for the
 * museum scene, through a fade if there is one.
 */
#include "map/MainMuseumBtn.h"

#include <algorithm>
#include <string>

#include "core/loading/SceneLoader.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/CameraFade.h"

namespace ottra::map {

void MainMuseumBtn::Describe(Schema<MainMuseumBtn>& schema) {
    schema.Required("alertPanel", &MainMuseumBtn::_alertPanel);
    schema.Required("alertValue", &MainMuseumBtn::_alertValue);
    schema.Handler("OnClick", &MainMuseumBtn::OnClick);
}

void MainMuseumBtn::OnStart() {
    const int pearls = _virtualGoodsManager->Pearls().Value();
    const museum::MuseumItems items = _museumManager->CanBuyItems();
    // Each cost is held against the whole balance, not a running total: with 10 pearls and costs
    // of 4, 7 and 12 the badge shows 2, though the first two together cost 11.
    const auto affordable =
        std::count_if(items.begin(), items.end(), [pearls](const auto& item) { return item->Cost() <= pearls; });
    _alertValue->SetText(std::to_string(affordable));
    _alertPanel->SetActive(affordable > 0);
}

void MainMuseumBtn::OnClick() {
    // The flag is not cleared again, so further clicks during the fade cannot start a second load.
    if (_isLeaving) {
        return;
    }
    _isLeaving = true;
    auto load = [] { SceneLoader::Inst()->LoadScene("Museum"); };
    if (const Ref<CameraFade> fade = CameraFade::Inst()) {
        fade->FadeIn(FADE_TIME, load);
    } else {
        load();
    }
}

}  // namespace ottra::map
