#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/StateGraph.h"
#include "engine/schema/DataFolder.h"

namespace ottra {

/// One file of data/animations: clips and, if it is for an `Animator`, the states that play them.
struct AnimationSet {
    std::string name;  ///< The file's, without folder and ending.
    std::vector<Channel> channels;
    std::vector<DataAttribute> calls;  ///< The handlers that clip events call, as written.
    std::vector<Clip> clips;
    StateGraph graph;

    /// Null when there is none.
    const Clip* FindClip(std::string_view clipName) const;
};

/// The animation files, each read once; reached by `Engine::Get().Animations()`.
class AnimationLibrary {
public:
    DataFolder& Files() { return _files; }
    /// Lasts as long as the engine. Throws `DataError`.
    const AnimationSet& Get(std::string_view name, const DataPlace& asker = {});

private:
    DataFolder _files{"animations"};
    std::map<std::string, AnimationSet> _sets;
};

}  // namespace ottra
