/*
 * Sends level requests to the server as JSON and turns the replies into callbacks. Load and Write
 * differ in what they send and how they read the answer; both go out through Post.
 */
#include "datacache/LevelLoader.h"

#include <nlohmann/json.hpp>

#include "core/CheatsDefine.h"

namespace ottra::datacache {

void LevelLoader::Load(int levelNumber, dOnLoadLevelComplete clbk, IJsonLoader::OnError onError) const {
    const auto onReply = [clbk = std::move(clbk)](const Json& reply) {
        // A reply counts as a level only with status "ok" and an object under "lvl"; a null or an
        // array there is reported as empty.
        const Json* level = TextMember(reply, "load_status") == "ok" ? FindMember(reply, "lvl") : nullptr;
        const bool isEmpty = level == nullptr || !level->is_object();
        if (clbk) {
            clbk(isEmpty, isEmpty ? nullptr : level);
        }
    };
    Post(CheatsDefine::EXTERNAL_LOAD_LEVELS_PATH(), {{"level", levelNumber}}, onReply, std::move(onError));
}

void LevelLoader::Write(int levelNumber, const Json& level, OnWritten clbk) const {
    // Calling an empty std::function throws, so a do-nothing one takes its place.
    if (!clbk) {
        clbk = [](bool, const std::string&) {};
    }
    Post(
        CheatsDefine::EXTERNAL_WRITE_LEVELS_PATH(), {{"level", levelNumber}, {"data", level}},
        [clbk](const Json& reply) { clbk(TextMember(reply, "state") == "ok", TextMember(reply, "error")); },
        [clbk](const std::string& error) { clbk(false, error); });
}

void LevelLoader::Post(std::string url, const Json& request, IJsonLoader::OnLoad onReply,
                       IJsonLoader::OnError onError) const {
    _jsonLoader->Load(std::move(url), ToBytes(WriteJson(request)), {{"Content-Type", "application/json"}},
                      std::move(onReply), std::move(onError));
}

}  // namespace ottra::datacache
