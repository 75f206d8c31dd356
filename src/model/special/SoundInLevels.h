#pragma once

#include <string>

namespace ottra::model {

/// Names the music: the levels take turns through five tunes.
class SoundInLevels {
public:
    static std::string GetSoundName(int level);

    /// The tune of the first level of `level`'s chapter; that of level 1 if no chapter holds it.
    /// `chapters` is the configuration's `IConfChapters`, which the rules cannot name.
    static std::string GetChapterSoundName(int level, const auto& chapters) {
        for (int id = 1; id <= chapters.ChaptersCount(); ++id) {
            const auto* chapter = chapters.GetChapter(id);
            if (chapter != nullptr && chapter->LevelStart() <= level && level <= chapter->LevelEnd()) {
                return GetSoundName(chapter->LevelStart());
            }
        }
        return GetSoundName(1);
    }
};

}  // namespace ottra::model
