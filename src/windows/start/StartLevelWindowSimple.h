#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"

namespace ottra {
class Image;
class Label;
}  // namespace ottra

namespace ottra::windows {

/// The start of one of the first levels: its number, its stars so far and the entry price, or a free round.
class StartLevelWindowSimple final : public Component {
public:
    enum class eResult { PLAY, CANCEL };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("PLAY", "CANCEL"); }

    static void Describe(Schema<StartLevelWindowSimple>& schema);

    /// `text` is shown as it is. `cost` in coins.
    static void Create(int levelNum, std::string text, int cost, int freeRounds, std::function<void(eResult)> clbk);

    void OnPlayClick();
    void OnCancelClick();

private:
    void Init(int levelNum, std::string text, int cost, int freeRounds, std::function<void(eResult)> clbk);
    void PlayClick(bool isSuccess);

    std::vector<Ref<Image>> _stars;
    Ref<Label> _levelNum;
    Ref<Label> _text;
    Ref<SceneObject> _costObj;
    Ref<Label> _costText;
    Ref<Label> _freeText;
    int _cost = 0;
    int _freeRounds = 0;
    bool _isStarting = false;  ///< Play was pressed; a second press while the advert runs counts for nothing.
    std::function<void(eResult)> _clbk;
};

}  // namespace ottra::windows
