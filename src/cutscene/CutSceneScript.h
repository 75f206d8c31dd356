#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cutscene/CutSceneManager.h"
#include "cutscene/CutSceneTextData.h"
#include "engine/scene/Component.h"

namespace ottra {

class ComponentRegistry;

/// What one cut scene says and how its portraits move: the cast with their name plates, and for each line the
/// speaker, the face and the portraits that the lighting leaves alone. A few lines first change the stage.
struct SceneScript {
    using Keys = CutSceneManager::Keys;

    /// How a line comes on.
    enum class eStaging {
        PLAIN,  ///< The speaker is lit where the portraits stand.
        CLEAR,  ///< Every portrait leaves, then the speaker and those not excluded come in.
        JOIN,   ///< The speaker comes in beside those on stage, who stay where they are.
    };

    struct Speaker {
        std::string key;
        float nameX = 0;  ///< In the dialog box's units.
    };

    struct Line {
        std::string speaker;
        std::string emotion;
        Keys exclude;  ///< Left out of the lighting; for a change of stage, kept off the new stage.
        eStaging staging = eStaging::PLAIN;
        float secondWait = 0;   ///< Seconds between a cleared stage's entrance and its line.
        bool isToLight = true;  ///< After a change of stage, whether the line darkens every other portrait.
    };

    int chapter = 0;
    int part = 0;
    std::vector<Speaker> cast;
    /// Line 0: its speaker comes in lit and every portrait not excluded comes in dark.
    Line opening;
    std::vector<Line> lines;  ///< Lines 1 to N - 1.

    /// N: the step that closes the scene.
    int LineCount() const { return static_cast<int>(lines.size()) + 1; }
    std::string LayoutName() const;
    std::string TextPrefix() const;

    /// Every scene, by chapter and part.
    static const std::vector<SceneScript>& All();
    /// Throws for a scene that does not exist.
    static const SceneScript& Of(int chapter, int part);
};

/// Plays a `SceneScript` on the runner of its object: each step of the runner is one line, or the close.
class CutSceneScript : public Component {
public:
    static constexpr std::string_view INPUT_LOCK = "CUT_SCENE";
    static constexpr float STAGE_LEAVE_TIME = 0.4f;  ///< Seconds between the stage clearing and the entrance.

    static void Describe(Schema<CutSceneScript>& schema);

    const SceneScript& Script() const { return _script; }

protected:
    explicit CutSceneScript(const SceneScript& script) : _script(script) {}

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnShow(int dialogIndex);
    const CutSceneTextData& Record(std::string_view key) const;
    Routine Opening();
    Routine Restage(int index);
    /// Holds off every tap while it waits.
    Routine Wait(float time);

    const SceneScript& _script;
    Ref<ICutSceneManager> _cutSceneManager;
    std::vector<CutSceneTextData> _records;
    bool _holdsLock = false;
};

/// The script of one scene, as the layout "CutScene_<chapter>_<part>" names it.
template <int Chapter, int Part>
class CutSceneScriptOf final : public CutSceneScript {
public:
    CutSceneScriptOf() : CutSceneScript(SceneScript::Of(Chapter, Part)) {}
};

/// Adds "CutScene_1_1" to "CutScene_14_2".
void RegisterCutSceneScripts(ComponentRegistry& registry);

}  // namespace ottra
