#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "model/special/Vocabulary.h"

namespace ottra {
class Image;
class Label;
}  // namespace ottra

namespace ottra::windows {

/// Shows the quest item that the player has just taken from the table.
class FindQuestItemWindow final : public Component {
public:
    static void Describe(Schema<FindQuestItemWindow>& schema);
    static void Create(model::eQuestItem item, std::function<void()> onClose);

    /// Set from the moment the inventory decides to show an item until the popup is gone, so that nothing else opens
    /// meanwhile.
    static void MarkInProcess() { _isInProcess = true; }
    static bool IsInProcess() { return _isInProcess; }

    void OnCloseClick();

private:
    void OnWake() override;
    void OnDestroy() override;
    void Init(model::eQuestItem item, std::function<void()> onClose);

    inline static bool _isInProcess = false;

    Ref<Image> _ItemImg;
    Ref<Label> _messageText;
    std::function<void()> _onClose;
};

}  // namespace ottra::windows
