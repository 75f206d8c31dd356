/*
 * Cuts a command's text into words from the left: `_rest` holds what has not been taken, trimmed
 * at the front after each word, and the typed readers all go through `Word`. It is a view, so the
 * text must outlive the object.
 */
#include "drive/Arguments.h"

#include <utility>

#include "base/Parse.h"
#include "base/Text.h"
#include "drive/Driver.h"
#include "drive/Screen.h"

namespace ottra::drive {
namespace {

template <class T>
T ParseWord(const std::string& word, const std::string& expected) {
    // The whole word is named in the error, so the sender sees what was refused.
    const auto value = Parse<T>(word);
    if (!value) {
        throw DriveError("'" + word + "' is not " + expected);
    }
    return *value;
}

}  // namespace

Arguments::Arguments(std::string_view text) : _rest(Trim(text)) {}

bool Arguments::IsNumberNext() const {
    return Parse<double>(Peek()).has_value();
}

bool Arguments::TakeIf(std::string_view word) {
    // The word is taken only after `Peek` has matched. With nothing left, `Peek` is empty and an
    // optional word gives false instead of throwing.
    return Peek() == word && Word() == word;
}

std::string Arguments::Word() {
    if (IsEmpty()) {
        throw DriveError("An argument is missing");
    }
    const std::string_view word = Peek();
    _rest = Trim(_rest.substr(word.size()));
    return std::string(word);
}

int Arguments::Int() {
    return ParseWord<int>(Word(), "a whole number");
}

double Arguments::Number() {
    return ParseWord<double>(Word(), "a number");
}

Vec2 Arguments::Point() {
    const auto x = ParseWord<float>(Word(), "a number");
    const auto y = ParseWord<float>(Word(), "a number");
    return FlipVertically({x, y});
}

std::string Arguments::Rest() {
    if (IsEmpty()) {
        throw DriveError("An argument is missing");
    }
    const std::string_view rest = std::exchange(_rest, {});
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = rest.size() > 1 && rest.starts_with('"') && rest.ends_with('"');
    return std::string(isQuoted ? rest.substr(1, rest.size() - 2) : rest);
}

std::string_view Arguments::Peek() const {
    // Without a blank the search gives `npos`, and `substr` then returns all that is left.
    return _rest.substr(0, _rest.find_first_of(" \t"));
}

}  // namespace ottra::drive
