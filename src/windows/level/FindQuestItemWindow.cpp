/*
 * Shows a found quest item with its icon and message, and reports when the player closes it.
 * Create plays a sound and opens the popup, the window stack later runs Init, and OnCloseClick
 * closes and answers. A static flag shared by all instances tells others that an item is being
 * shown.
 */
#include "windows/level/FindQuestItemWindow.h"

#include <fmt/format.h>

#include "engine/draw/Image.h"
#include "engine/resources/Resources.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/sound/SoundCutter.h"
#include "ui/strings/StringManager.h"
#include "windows/Popup.h"

namespace ottra::windows {
namespace {

/// The museum's key is the first item; the others are exhibits, whose icons the museum shows as well.
std::string QuestItemSprite(model::eQuestItem item) {
    // Enum values count from 0 while the sprites count from 1 and are padded to two digits: value
    // 4 gives "MuseumItemIcon05", value 11 gives "MuseumItemIcon12". ITEM_1 bypasses this number
    // and takes "00".
    const int number = static_cast<int>(item) + 1;
    return item == model::eQuestItem::ITEM_1 ? "MuseumItemIcon00" : fmt::format("MuseumItemIcon{:02}", number);
}

}  // namespace

void FindQuestItemWindow::Describe(Schema<FindQuestItemWindow>& schema) {
    schema.Required("itemImg", &FindQuestItemWindow::_ItemImg);
    schema.Required("messageText", &FindQuestItemWindow::_messageText);
    schema.Handler("OnCloseClick", &FindQuestItemWindow::OnCloseClick);
}

void FindQuestItemWindow::Create(model::eQuestItem item, std::function<void()> onClose) {
    SoundCutter::PlaySound("SlideIn");
    OpenPopup<FindQuestItemWindow>("FindQuestItemWindow", &FindQuestItemWindow::Init, item, std::move(onClose));
}

// Sets the flag here as well, so a popup opened through Create without MarkInProcess counts too.
void FindQuestItemWindow::OnWake() {
    _isInProcess = true;
}

// Cleared on destruction and not on the click, because the window closes some time after it is
// asked to.
void FindQuestItemWindow::OnDestroy() {
    _isInProcess = false;
}

void FindQuestItemWindow::Init(model::eQuestItem item, std::function<void()> onClose) {
    _onClose = std::move(onClose);
    // When no sprite is found, the image keeps what the layout gave it.
    if (const SpritePtr sprite = Resources::FindSprite(QuestItemSprite(item))) {
        _ItemImg->SetSprite(sprite);
    }
    _messageText->SetText(
        GetString(item == model::eQuestItem::ITEM_1 ? "WND_FIND_QUEST_KEY_TEXT" : "WND_FIND_QUEST_ITEM_TEXT"));
}

void FindQuestItemWindow::OnCloseClick() {
    SoundCutter::PlaySound("SlideOut");
    CloseAndAnswer(*this, _onClose);
}

}  // namespace ottra::windows
