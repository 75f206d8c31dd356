#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace ottra {

class Label;

/// The loading screen's version line: the application's version, the data archive's in brackets, a point and the
/// code of the start-up command that is running, as "1.4.5 (12).45a1".
class GameVersion final : public Component {
public:
    /// The archive's version, absent while none is chosen.
    using ArchiveVersion = std::function<std::optional<int>()>;

    static void Describe(Schema<GameVersion>& schema);

    /// The last one to wake, if it is still there.
    static Ref<GameVersion> Inst() { return _inst; }

    /// Shows `num` after the point, on the label that woke last.
    static void SetLoadingCommandNum(std::string num);

    /// Shows the archive's version from now on, and again whenever `onUpdateVersion` is raised.
    void Init(ArchiveVersion archiveVersion, const Event<>& onUpdateVersion);
    void OnUpdateVersion();
    void UpdateLoadingState(const std::string& text);

private:
    void OnWake() override;
    void Show();

    Ref<Label> _label;
    ArchiveVersion _archiveVersion;
    std::string _part1;  ///< The versions.
    std::string _part2;  ///< The command's code.

    inline static Ref<GameVersion> _inst;
};

}  // namespace ottra
