#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8. Nothing here looks at the locale; letter case and white space are ASCII's.
namespace ottra {

std::string_view Trim(std::string_view text);

/// Cuts at each of the characters in `separators`. Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

/// The pieces between runs of white space; none for a blank text.
std::vector<std::string> SplitWords(std::string_view text);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// Replaces each character beyond ASCII by "?" (two for one beyond U+FFFF), as signatures and ciphers require.
std::string ToAscii(std::string_view text);

/// Escapes every byte but ASCII letters, digits and "-._~", for a value inside an address.
std::string PercentEncode(std::string_view text);

}  // namespace ottra
