/*
 * Composes the version line from two stored parts and writes it to a label. The first part is
 * rebuilt on waking and on each archive update, the second comes from the static setter, and Show
 * joins them. Text passed straight to UpdateLoadingState is not stored, so the next Show replaces
 * it.
 */
#include "ui/GameVersion.h"

#include <fmt/format.h>

#include <utility>

#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/GameVer.h"

namespace ottra {

void GameVersion::Describe(Schema<GameVersion>& schema) {
    schema.Field("label", &GameVersion::_label);
}

void GameVersion::SetLoadingCommandNum(std::string num) {
    // With no live instance the code is dropped, not kept for one that wakes later.
    if (_inst) {
        _inst->_part2 = std::move(num);
        _inst->Show();
    }
}

void GameVersion::Init(ArchiveVersion archiveVersion, const Event<>& onUpdateVersion) {
    _archiveVersion = std::move(archiveVersion);
    onUpdateVersion.Subscribe(this, &GameVersion::OnUpdateVersion);
    // Shows the archive's version at once, without waiting for the first event.
    OnUpdateVersion();
}

void GameVersion::OnUpdateVersion() {
    const std::optional<int> archive = _archiveVersion ? _archiveVersion() : std::nullopt;
    const std::string suffix = archive ? fmt::format("({})", *archive) : "";
    _part1 = GameVer().Version() + " " + suffix;
    Show();
}

void GameVersion::UpdateLoadingState(const std::string& text) {
    _label->SetText(text);
}

void GameVersion::OnWake() {
    if (!_label) {
        _label = GetComponent<Label>();
    }
    _inst = this;
    _part1 = GameVer().Version();
    Show();
}

void GameVersion::Show() {
    UpdateLoadingState(_part1 + "." + _part2);
}

}  // namespace ottra
