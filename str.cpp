/*
 * Prints the first and last words of a fixed line, cut at its outermost whitespace.
 */
#include "platform/print.h"
#include "platform/text.h"

#include <string_view>

using namespace std::string_view_literals;
using namespace platform;

int main() {
    constexpr auto line = "ağır\u2028tədris,\u2029asanlıqla döyüş"sv;

    const std::string_view firstWord = slice(line, 0, findFirst(line, isWhitespace));

    const Offset j = findLast(line, isWhitespace);
    // Whitespace takes one to three bytes, so its length is decoded, not assumed.
    const Offset separatorLength = decode(slice(line, j)).length;
    const std::string_view lastWord = slice(line, j + separatorLength);

    printLine(firstWord, lastWord);
}
