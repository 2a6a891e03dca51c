#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace platform {
namespace {

/// One length of UTF-8 sequence, known by the high bits of its first byte.
struct Form {
    Offset length;
    unsigned char leadMask;
    unsigned char leadBits;
    char32_t lowestCodePoint; // Anything lower has a shorter form, and is overlong in this one.
};

constexpr std::array forms{
    Form{1, 0b1000'0000, 0b0000'0000, 0x0000},
    Form{2, 0b1110'0000, 0b1100'0000, 0x0080},
    Form{3, 0b1111'0000, 0b1110'0000, 0x0800},
    Form{4, 0b1111'1000, 0b1111'0000, 0x10000},
};

constexpr unsigned char continuationMask = 0b1100'0000;
constexpr unsigned char continuationBits = 0b1000'0000;
constexpr int payloadBitsPerContinuation = 6;
constexpr char32_t highestCodePoint = 0x10FFFF;
constexpr Character invalidByte{replacementCharacter, 1};

constexpr bool isContinuation(char byte) {
    return (byte & continuationMask) == continuationBits;
}

constexpr bool isSurrogate(char32_t codePoint) {
    return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

/// The bits of `byte` that belong to the code point: those outside `mask`.
constexpr char32_t payload(char byte, unsigned char mask) {
    return static_cast<unsigned char>(byte & ~mask);
}

/// Decodes the start of a text whose first byte announces `form`.
Character decodeAs(const Form& form, std::string_view text) {
    if (std::ssize(text) < form.length) {
        return invalidByte;
    }
    char32_t codePoint = payload(text.front(), form.leadMask);
    for (const char byte : slice(text, 1, form.length)) {
        if (!isContinuation(byte)) {
            return invalidByte;
        }
        codePoint = (codePoint << payloadBitsPerContinuation) | payload(byte, continuationMask);
    }
    if (codePoint < form.lowestCodePoint || isSurrogate(codePoint) ||
        codePoint > highestCodePoint) {
        return invalidByte;
    }
    return {codePoint, form.length};
}

/// The character that ends a non-empty text. Valid sequences never overlap, so one that reaches
/// the end exactly is also the one that decoding from the front arrives at.
Character decodeLast(std::string_view text) {
    const Offset end = std::ssize(text);
    for (Offset length = std::min(forms.back().length, end); length > 1; --length) {
        const Character character = decode(slice(text, end - length));
        if (character.length == length) {
            return character;
        }
    }
    return decode(slice(text, end - 1));
}

} // namespace

Character decode(std::string_view text) {
    if (text.empty()) {
        return {replacementCharacter, 0};
    }
    for (const Form& form : forms) {
        if ((text.front() & form.leadMask) == form.leadBits) {
            return decodeAs(form, text);
        }
    }
    return invalidByte;
}

bool isWhitespace(char32_t codePoint) {
    constexpr std::u32string_view whitespace =
        U"\t\n\v\f\r \u0085\u00A0\u1680"
        U"\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
        U"\u2028\u2029\u202F\u205F\u3000";
    return whitespace.find(codePoint) != std::u32string_view::npos;
}

Offset findFirst(std::string_view text, CharacterTest test) {
    for (Offset offset = 0; offset < std::ssize(text);) {
        const Character character = decode(slice(text, offset));
        if (test(character.codePoint)) {
            return offset;
        }
        offset += character.length;
    }
    return notFound;
}

Offset findLast(std::string_view text, CharacterTest test) {
    for (Offset offset = std::ssize(text); offset > 0;) {
        const Character character = decodeLast(slice(text, 0, offset));
        offset -= character.length;
        if (test(character.codePoint)) {
            return offset;
        }
    }
    return notFound;
}

std::string_view slice(std::string_view text, Offset begin, Offset end) {
    if (begin < 0 || begin > end || end > std::ssize(text)) {
        constexpr int outOfRangeStatus = 2;
        std::fprintf(stderr, "str: range [%td, %td) is not within a text of %td bytes\n", begin,
                     end, std::ssize(text));
        std::exit(outOfRangeStatus);
    }
    return {text.data() + begin, text.data() + end};
}

std::string_view slice(std::string_view text, Offset begin) {
    return slice(text, begin, std::ssize(text));
}

} // namespace platform
