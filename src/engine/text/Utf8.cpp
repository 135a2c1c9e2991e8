/*
 * Converts between UTF-8 bytes and code points. Decoding gathers one character at a time, and a
 * new leading byte discards whatever was unfinished.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace torvane {
namespace {

constexpr int bitsPerContinuation = 6;
constexpr unsigned continuationMask = 0x3F;
constexpr unsigned continuationMark = 0x80;
constexpr int longestSequence = 4;

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    char32_t character = 0;
    int awaited = 0;
    for (const unsigned char byte : text) {
        // The leading ones tell a byte's role: none stands alone, one continues, more open a sequence of that length.
        const int ones = std::countl_one(byte);
        if (ones != 1) {
            // Keeps the payload bits: 0xC3 has two leading ones and leaves 3, and a following 0xA9
            // makes 3 << 6 | 0x29, which is 0xE9.
            character = byte & (0x7Fu >> ones);
            // With more than four leading ones nothing is awaited, so the continuation bytes that
            // follow are dropped too.
            awaited = ones > 1 && ones <= longestSequence ? ones - 1 : 0;
            if (ones == 0)
                characters += character;
        } else if (awaited > 0) {
            character = character << bitsPerContinuation | (byte & continuationMask);
            if (--awaited == 0)
                characters += character;
        }
    }
    return characters;
}

std::string encodeUtf8(char32_t character) {
    if (character < 0x80)
        return {static_cast<char>(character)};

    const std::size_t length = character < 0x800 ? 2 : character < 0x10000 ? 3 : longestSequence;
    std::string bytes(length, 0);
    // Fills from the back, six bits at a time, leaving the top bits for the first byte.
    for (std::size_t index = length - 1; index > 0; --index, character >>= bitsPerContinuation)
        bytes[index] = static_cast<char>(continuationMark | (character & continuationMask));
    // For length 2 the low byte of the shifted mark is 0xC0, so 0xE9 begins with 0xC3.
    bytes[0] = static_cast<char>(0xFF00u >> length | character);
    return bytes;
}

} // namespace torvane
