#include "museum/scene/MuseumFirstWindow.h"

#include "engine/schema/Schema.h"
#include "ui/sound/SoundCutter.h"
#include "windows/Popup.h"

namespace ottra::museum {

void MuseumFirstWindow::Describe(Schema<MuseumFirstWindow>& schema) {
    schema.Handler("OnCloseClick", &MuseumFirstWindow::OnCloseClick);
}

void MuseumFirstWindow::Create(std::function<void()> clbk) {
    SoundCutter::PlaySound("SlideIn");
    windows::OpenPopup<MuseumFirstWindow>("MuseumFirstWindow", &MuseumFirstWindow::Init, std::move(clbk));
}

void MuseumFirstWindow::Init(std::function<void()> clbk) {
    _clbk = std::move(clbk);
}

void MuseumFirstWindow::OnCloseClick() {
    // The cross, the backdrop and the back key all come here; the caller hears only the first.
    if (_isClosing) {
        return;
    }
    _isClosing = true;
    SoundCutter::PlaySound("SlideOut");
    windows::CloseAndAnswer(*this, _clbk);
}

}  // namespace ottra::museum
