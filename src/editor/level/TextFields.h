#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/special/Vocabulary.h"

/// What the editor's inputs and lists have in common: how typed numbers are read and shown, and the lists of suits
/// and faces, whose last entry is `UNKNOWN`.
namespace ottra::editor::level::fields {

/// A whole 32-bit number, or none.
std::optional<int> ParseInt(std::string_view text);
/// A finite number with "." before the fraction, or none.
std::optional<float> ParseFloat(std::string_view text);
/// Plain decimal text.
std::string Show(float value);
std::string Show(int value);

/// HEART, DIAMOND, CLOVER, PIKE, UNKNOWN.
std::vector<std::string> SuitNames();
int SuitEntry(model::eSuit suit);
model::eSuit SuitOfEntry(int entry);
/// _A to _K, UNKNOWN.
std::vector<std::string> FaceNames();
int FaceEntry(model::eCardFace face);
model::eCardFace FaceOfEntry(int entry);

}  // namespace ottra::editor::level::fields
