#pragma once

#include <functional>
#include <utility>

#include "level/SerializeblePart.h"

namespace ottra::level {

/// An upright rectangle on the table, given by its centre.
class IRect {
public:
    virtual ~IRect() = default;

    virtual float X() const = 0;
    virtual float Y() const = 0;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
};

/// A rectangle that can be moved. Every setter counts as an edit, also with an unchanged value.
class IRectPositionEditor : public IRect, public SerializeblePart {
public:
    using SerializeblePart::SerializeblePart;

    float X() const override { return _x; }
    float Y() const override { return _y; }
    void SetX(float x);
    void SetY(float y);

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    float _x = 0;
    float _y = 0;
};

/// A rectangle that can be moved and resized.
class Rect final : public IRectPositionEditor {
public:
    using IRectPositionEditor::IRectPositionEditor;

    float Width() const override { return _width; }
    float Height() const override { return _height; }
    void SetWidth(float width);
    void SetHeight(float height);

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    float _width = 0;
    float _height = 0;
};

using IRectEditor = Rect;

/// A rectangle that can be moved, and whose size is its owner's business.
class RectPosition final : public IRectPositionEditor {
public:
    RectPosition(std::function<void()> onUpdate, std::function<float()> width, std::function<float()> height)
        : IRectPositionEditor(std::move(onUpdate)), _width(std::move(width)), _height(std::move(height)) {}

    float Width() const override { return _width(); }
    float Height() const override { return _height(); }

private:
    std::function<float()> _width;
    std::function<float()> _height;
};

}  // namespace ottra::level
