/*
 * Stores, edits and reads rectangles. Setters assign and then call Update to announce the edit,
 * while Deserialize fills the fields directly and announces nothing itself.
 */
#include "level/Rect.h"

#include <nlohmann/json.hpp>

#include "level/JsonFields.h"

namespace ottra::level {

void IRectPositionEditor::SetX(float x) {
    _x = x;
    Update();
}

void IRectPositionEditor::SetY(float y) {
    _y = y;
    Update();
}

Json IRectPositionEditor::Serialize() const {
    return {{"x", _x}, {"y", _y}};
}

void IRectPositionEditor::Deserialize(const Json& json) {
    const JsonFields fields(json);
    _x = fields.Float("x");
    _y = fields.Float("y");
}

void Rect::SetWidth(float width) {
    _width = width;
    Update();
}

void Rect::SetHeight(float height) {
    _height = height;
    Update();
}

Json Rect::Serialize() const {
    // Extends the base's object, so all four numbers lie side by side in one object, and
    // Deserialize hands that same object to the base.
    Json json = IRectPositionEditor::Serialize();
    json["width"] = _width;
    json["height"] = _height;
    return json;
}

void Rect::Deserialize(const Json& json) {
    IRectPositionEditor::Deserialize(json);
    const JsonFields fields(json);
    _width = fields.Float("width");
    _height = fields.Float("height");
}

}  // namespace ottra::level
