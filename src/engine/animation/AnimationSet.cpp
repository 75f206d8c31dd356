/*
 * Loads animation files and keeps them by full name. Get has a file read on the first request,
 * ReadSet turns its tree into a set, and later requests return that same object.
 */
#include "engine/animation/AnimationSet.h"

#include <algorithm>

#include "engine/animation/ClipReader.h"
#include "engine/animation/GraphReader.h"

namespace ottra {
namespace {

AnimationSet ReadSet(const DataNode& root, std::string name) {
    if (root.tag != "animations") {
        root.place.Fail("expected <animations>");
    }
    AnimationSet set{.name = std::move(name)};
    for (const DataNode& child : root.children) {
        if (child.tag == "clip") {
            child.RejectAttributesBut({"name", "length", "loop"});
            ReadClip(child, set);
        } else if (child.tag != "layer") {
            child.place.Fail("expected <clip> or <layer>");
        }
    }
    // A second pass, so that all clips are in the set before a layer is read, wherever the file
    // places them.
    for (const DataNode& child : root.children) {
        if (child.tag == "layer") {
            ReadLayer(child, set);
        }
    }
    return set;
}

}  // namespace

const Clip* AnimationSet::FindClip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &Clip::name);
    return found != clips.end() ? &*found : nullptr;
}

const AnimationSet& AnimationLibrary::Get(std::string_view name, const DataPlace& asker) {
    const std::string& fullName = _files.FullName(name, asker);
    if (const auto known = _sets.find(fullName); known != _sets.end()) {
        return known->second;
    }
    // A map never moves its entries, so references handed out earlier stay valid as sets are
    // added. A read that throws stores nothing.
    return _sets.emplace(fullName, ReadSet(_files.Read(fullName), DataFolder::ShortName(fullName))).first->second;
}

}  // namespace ottra
