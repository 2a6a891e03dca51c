/*
 * Checks decoding, whitespace, searching and slicing through the public functions of
 * platform/text.h. Fixed cases cover the limits of what decode accepts and refuses, and the
 * offsets that the searches report. Generated texts, mostly malformed, then hold findFirst and
 * findLast against each other.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace std::string_view_literals;
using namespace platform;
using testing::PrintToString;

namespace {

TEST(Decode, AcceptsTheBoundsOfEveryValidRange) {
    const std::initializer_list<std::pair<std::string, char32_t>> cases{
        {std::string(1, '\0'), 0x0},
        {"\x7F", 0x7F},
        {"\xC2\x80", 0x80},
        {"\xDF\xBF", 0x7FF},
        {"\xE0\xA0\x80", 0x800},
        {"\xED\x9F\xBF", 0xD7FF},
        {"\xEE\x80\x80", 0xE000},
        {"\xEF\xBF\xBF", 0xFFFF},
        {"\xF0\x90\x80\x80", 0x10000},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF},
    };
    for (const auto& [bytes, codePoint] : cases) {
        SCOPED_TRACE(PrintToString(bytes));
        // The extra continuation byte must stay unread: C2 80 80 still gives U+0080 with length 2.
        const Character character = decode(bytes + "\x80");
        EXPECT_EQ(character.codePoint, codePoint);
        EXPECT_EQ(character.length, std::ssize(bytes));
    }
}

TEST(Decode, CountsAnInvalidStartAsOneByte) {
    // In the third case the byte A8 still lies in memory behind the view, so a decoder that read
    // past the end would find a valid U+2028.
    for (const std::string_view bytes : {
             "\x85"sv,                      // stray continuation
             "\xF8\x90\x80\x80\x80"sv,      // no such first byte
             "\xE2\x80\xA8"sv.substr(0, 2), // cut short by the end of the text
             "\xC2 "sv,                     // cut short by another character
             "\xF0\x90\x80\xC2\x80"sv,      // likewise, at its last byte
             "\xC1\xBF"sv,                  // overlong U+007F
             "\xE0\x9F\xBF"sv,              // overlong U+07FF
             "\xF0\x8F\xBF\xBF"sv,          // overlong U+FFFF
             "\xED\xA0\x80"sv,              // first surrogate
             "\xED\xBF\xBF"sv,              // last surrogate
             "\xF4\x90\x80\x80"sv,          // above U+10FFFF
         }) {
        SCOPED_TRACE(PrintToString(bytes));
        EXPECT_EQ(decode(bytes).codePoint, replacementCharacter);
        EXPECT_EQ(decode(bytes).length, 1);
    }
}

TEST(Decode, ReadsNothingOfAnEmptyText) {
    EXPECT_EQ(decode({}).length, 0);
}

TEST(Whitespace, IsExactlyTheWhiteSpaceProperty) {
    const std::vector<char32_t> expected{
        0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x0085, 0x00A0, 0x1680,
        0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
        0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000,
    };
    std::vector<char32_t> found;
    // Going up in order keeps found sorted, so one comparison catches a missing and a surplus
    // character alike.
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        if (isWhitespace(codePoint)) {
            found.push_back(codePoint);
        }
    }
    EXPECT_EQ(found, expected);
}

TEST(Find, GivesTheFirstByteOfTheFirstAndTheLastMatch) {
    struct Case {
        std::string_view text;
        Offset first;
        Offset last;
    };
    // Offsets count bytes: in the fourth text ğ takes 2, U+2028 takes 3 and the emoji 4, so U+2029
    // begins at 2 + 3 + 4 = 9.
    for (const auto& [text, first, last] : {
             Case{{}, -1, -1},
             Case{" ", 0, 0},
             Case{"\u3000a b\u00A0", 0, 6},
             Case{"ğ\u2028\U0001F600\u2029ş", 2, 9},
             Case{"àÅ", -1, -1}, // They end in the bytes A0 and 85.
             Case{"\xA0\xC0\xA0\xE2\x80", -1, -1},
             Case{"\xE2\u2028\xA8", 1, 1},
         }) {
        SCOPED_TRACE(PrintToString(text));
        EXPECT_EQ(findFirst(text, isWhitespace), first);
        EXPECT_EQ(findLast(text, isWhitespace), last);
    }
}

std::u32string charactersSeenBy(Offset (*find)(std::string_view, CharacterTest),
                                std::string_view text) {
    // An allocation of the exact size lets the address sanitizer catch a read past either end.
    const std::vector<char> bytes(text.begin(), text.end());
    // CharacterTest is a plain function pointer, so the lambda cannot capture. It can still reach
    // a static variable.
    static std::u32string seen;
    find({bytes.data(), bytes.size()}, [](char32_t codePoint) {
        seen += codePoint;
        // A test that never passes makes the search walk the whole text.
        return false;
    });
    // Leaves seen empty for the next call.
    return std::exchange(seen, {});
}

TEST(Find, SeesTheSameCharactersFromEitherEnd) {
    // Every text of up to five bytes, drawn from one byte of each kind.
    std::vector<std::string> texts{""};
    // The list grows while it is read, shortest texts first, so the first text of five bytes comes
    // up only after all shorter ones were extended. Ten byte values give 1 + 10 + 100 + 1000 +
    // 10000 + 100000 = 111111 texts.
    for (std::size_t i = 0; texts[i].size() < 5; ++i) {
        for (const char byte : " \x80\xA0\xC0\xC2\xE0\xED\xF0\xF4\xFF"sv) {
            texts.push_back(texts[i] + byte);
        }
    }
    for (const std::string& text : texts) {
        std::u32string backward = charactersSeenBy(findLast, text);
        std::reverse(backward.begin(), backward.end());
        ASSERT_EQ(backward, charactersSeenBy(findFirst, text)) << PrintToString(text);
    }
}

TEST(Slice, ViewsTheTextUpToItsEnds) {
    constexpr auto text = "abc"sv;
    EXPECT_EQ(slice(text, 1, 2), "b");
    EXPECT_EQ(slice(text, 0).data(), text.data());
    // A begin equal to the size is still in range and gives an empty view.
    EXPECT_EQ(slice(text, 3), "");
}

TEST(SliceDeathTest, StopsOutsideTheText) {
    // Each exit happens in a child process, so the loop goes on. The pair {4, 3} is what
    // slice("abc", 4) would pass on.
    for (const auto& [begin, end] : {std::pair{-1, 3}, {0, -1}, {2, 1}, {0, 4}, {4, 3}}) {
        EXPECT_EXIT((void)slice("abc", begin, end), testing::ExitedWithCode(2), "not within")
            << begin << ", " << end;
    }
}

} // namespace
