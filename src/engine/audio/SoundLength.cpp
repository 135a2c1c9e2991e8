/*
 * Tells the two formats apart by the first bytes and adds up the length from headers alone. Ogg
 * needs one division, sample count by rate; anything else is walked as MP3 frames. Both readers
 * give 0 for what they do not recognise, and soundLength() turns that into the error. Reads go
 * through byteAt(), so a file cut short ends the search instead of running past the buffer.
 */
#include "engine/audio/SoundLength.h"

#include "engine/base/AssetError.h"

#include <fmt/format.h>

#include <cstdint>

namespace torvane {

namespace {

using namespace std::string_view_literals;

/// Bytes past the end read as 0.
unsigned byteAt(std::string_view bytes, std::size_t offset) {
    return offset < bytes.size() ? static_cast<unsigned char>(bytes[offset]) : 0;
}

std::uint64_t littleEndian(std::string_view bytes, std::size_t offset, int count) {
    std::uint64_t number = 0;
    // From the last byte down to the first: 44 AC 00 00 gives 0xAC44 = 44100.
    while (count-- > 0)
        number = number << 8 | byteAt(bytes, offset + count);
    return number;
}

/// The first header holds the sample rate, and the last page the number of samples so far.
double vorbisLength(std::string_view bytes) {
    // Counted from the start of each marker: 7 bytes of marker, 4 of version and 1 of channels
    // come before the rate. The sv literal keeps the zero after OggS, the page's version byte, in
    // the search.
    constexpr std::size_t rateOffset = 12;
    constexpr std::size_t sampleCountOffset = 6;
    const auto header = bytes.find("\x01vorbis");
    const auto lastPage = bytes.rfind("OggS\0"sv);
    if (header == std::string_view::npos || lastPage == std::string_view::npos)
        return 0;
    const auto rate = littleEndian(bytes, header + rateOffset, 4);
    // Signed, so that a count of all ones becomes -1 and is refused by soundLength().
    const auto samples = static_cast<std::int64_t>(littleEndian(bytes, lastPage + sampleCountOffset, 8));
    return rate == 0 ? 0 : static_cast<double>(samples) / static_cast<double>(rate);
}

std::size_t id3TagSize(std::string_view bytes) {
    constexpr std::size_t headerSize = 10;
    if (!bytes.starts_with("ID3"))
        return 0;
    // Each size byte carries 7 bits: 0, 0, 2, 1 is 2 * 128 + 1 = 257, and 267 with the header.
    return headerSize + (byteAt(bytes, 6) << 21 | byteAt(bytes, 7) << 14 | byteAt(bytes, 8) << 7 | byteAt(bytes, 9));
}

/// Hops from frame to frame, which is right for constant and variable bit rates alike.
double mp3Length(std::string_view bytes) {
    constexpr unsigned mpeg1Kilobits[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr unsigned mpeg2Kilobits[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    // Rows follow the two version bits: MPEG 2.5, reserved, 2 and 1. The unnamed entries are 0 and
    // mark a header as invalid.
    constexpr unsigned ratesByVersion[4][4] = {{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    constexpr unsigned mpeg1 = 3;

    double seconds = 0;
    for (std::size_t offset = id3TagSize(bytes);;) {
        const unsigned kind = byteAt(bytes, offset + 1);
        const unsigned format = byteAt(bytes, offset + 2);
        // The mask checks the sync bits and layer III but skips version and checksum bits: 0xfb &
        // 0xe6 is 0xe2.
        const bool isLayer3Frame = byteAt(bytes, offset) == 0xff && (kind & 0xe6) == 0xe2;
        const unsigned version = kind >> 3 & 3;
        const unsigned kilobits = (version == mpeg1 ? mpeg1Kilobits : mpeg2Kilobits)[format >> 4];
        const unsigned rate = ratesByVersion[version][format >> 2 & 3];
        // Also the normal way out: past the end, or at a trailing tag, there is no frame header.
        if (!isLayer3Frame || kilobits == 0 || rate == 0)
            return seconds;
        const unsigned samples = version == mpeg1 ? 1152 : 576;
        const unsigned padding = format >> 1 & 1;
        seconds += static_cast<double>(samples) / rate;
        // The frame's size in bytes, rounded down: at 128 kbit and 44100 Hz, 144 * 128000 / 44100
        // = 417, plus the padding byte if there is one.
        offset += samples / 8 * kilobits * 1000 / rate + padding;
    }
}

} // namespace

float soundLength(std::string_view bytes, std::string_view name) {
    const double seconds = bytes.starts_with("OggS") ? vorbisLength(bytes) : mp3Length(bytes);
    if (seconds <= 0)
        throw AssetError(fmt::format("{}: expected Ogg Vorbis or MP3 sound", name));
    return static_cast<float>(seconds);
}

} // namespace torvane
