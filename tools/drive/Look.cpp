/*
 * Answers what a script sees and checks it. Look and Expect share one table of members, each a
 * name with a function that reads the current state, so whatever Look reports can also be expected
 * by its name.
 */
#include "drive/Look.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/Numbers.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawOrder.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Label.h"

namespace ottra::drive {
namespace {

bool Matches(const Json& seen, const std::string& value) {
    if (seen.is_string()) {
        return Contains(seen.get_ref<const std::string&>(), value);
    }
    if (seen.is_number()) {
        // Compared as numbers, so "5.0" matches 5.
        return seen.get<double>() == Parse<double>(value);
    }
    // Lists and objects are searched at any depth: `Play` matches [{"name": "Play", "x": 10}]
    // through the object's name. Null and booleans must equal their written form.
    return WriteJson(seen) == value ||
           (seen.is_structured() &&
            std::any_of(seen.begin(), seen.end(), [&](const Json& item) { return Matches(item, value); }));
}

bool IsInView(const DrawOrder::Entry& entry) {
    const Camera* camera = Camera::ForLayer(entry.layer);
    const Rect bounds = entry.drawable->GetTransform().WorldBounds();
    // The camera test comes first because the last one uses it. Clip and bounds meet in world
    // units, then the bounds are projected to compare with the camera's pixels. Either alpha at 0
    // hides the entry.
    return camera && entry.alpha * entry.drawable->Alpha() > 0 && entry.clip.Overlaps(bounds) &&
           camera->PixelRect().Overlaps(camera->WorldToScreenMatrix().Bounds(bounds));
}

}  // namespace

void Look(Driver& /*driver*/, Arguments& /*arguments*/, Json& answer) {
    for (const LookMember& member : AllLookMembers()) {
        answer[std::string(member.name)] = member.read();
    }
}

void Expect(Driver& /*driver*/, Arguments& arguments, Json& /*answer*/) {
    // The key must be read first, as Rest takes all that remains.
    const std::string key = arguments.Word();
    const std::string value = arguments.Rest();
    const auto members = AllLookMembers();
    const auto member = std::ranges::find(members, key, &LookMember::name);
    if (member == members.end()) {
        throw DriveError("A look has no member '" + key + "'");
    }
    if (const Json seen = member->read(); !Matches(seen, value)) {
        throw DriveError("Expected '" + value + "' in " + key + ", but saw " + WriteJson(seen));
    }
}

Json LookAtScene() {
    return Engine::Get().Scenes().Active().Name();
}

Json LookAtButtons() {
    Json buttons = Json::array();
    for (const TapTarget& button : FindButtons()) {
        const Vec2 point = FlipVertically(button.point);
        buttons.push_back({{"name", button.object->Name()}, {"x", RoundToInt(point.x)}, {"y", RoundToInt(point.y)}});
    }
    return buttons;
}

Json LookAtTexts() {
    Json texts = Json::array();
    DrawOrder order;
    for (const DrawOrder::Entry& entry : order.Gather(Engine::Get().Scenes())) {
        const auto* label = dynamic_cast<const Label*>(entry.drawable);
        if (label && !label->Text().empty() && IsInView(entry)) {
            texts.push_back(label->Text());
        }
    }
    return texts;
}

}  // namespace ottra::drive
