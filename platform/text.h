#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

/// A position in a UTF-8 text, or a length, counted in bytes.
using Offset = std::ptrdiff_t;

inline constexpr Offset notFound = -1;
inline constexpr char32_t replacementCharacter = 0xFFFD;

struct Character {
    char32_t codePoint;
    Offset length;
};

/// The character that begins `text`. A byte that begins no valid sequence gives the replacement
/// character with length 1; an empty text gives it with length 0.
[[nodiscard]] Character decode(std::string_view text);

/// Whether the character has the Unicode White_Space property.
[[nodiscard]] bool isWhitespace(char32_t codePoint);

using CharacterTest = bool (*)(char32_t codePoint);

/// Where the first or the last character that passes `test` begins, or `notFound`.
/// Both divide a text into the same characters, even where it is malformed.
[[nodiscard]] Offset findFirst(std::string_view text, CharacterTest test);
[[nodiscard]] Offset findLast(std::string_view text, CharacterTest test);

/// The bytes of `text` from `begin` up to `end`, or up to its own end. A range that is not within
/// the text ends the program with a message on standard error and exit status 2.
[[nodiscard]] std::string_view slice(std::string_view text, Offset begin, Offset end);
[[nodiscard]] std::string_view slice(std::string_view text, Offset begin);

} // namespace platform
