#pragma once

#include <memory>
#include <string_view>

namespace ottra {

class FieldContext;
class Font;
struct AudioClip;
struct Material;
struct Sprite;

template <class T>
struct FieldCodec;

/// In data, a resource is written as its name. The empty text is none; an unknown name is an error.
template <class Resource>
struct ResourceCodec {
    static std::shared_ptr<Resource> Parse(std::string_view name, const FieldContext& context);
};

// clang-format off
template <> struct FieldCodec<std::shared_ptr<const Sprite>> : ResourceCodec<const Sprite> {};
template <> struct FieldCodec<std::shared_ptr<const AudioClip>> : ResourceCodec<const AudioClip> {};
template <> struct FieldCodec<std::shared_ptr<const Font>> : ResourceCodec<const Font> {};
template <> struct FieldCodec<std::shared_ptr<Material>> : ResourceCodec<Material> {};
// clang-format on

}  // namespace ottra
