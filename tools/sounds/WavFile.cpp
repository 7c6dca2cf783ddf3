/*
 * Builds a WAV image in memory, a fixed header followed by the samples, with every number written
 * low byte first whatever the host's byte order.
 */
#include "sounds/WavFile.h"

#include "sounds/SoundSynth.h"

namespace soundgen {

namespace {

void PutU16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

// Low half first: 88200, or 0x00015888, goes out as 88 58 01 00.
void PutU32(std::string& out, std::uint32_t value) {
    PutU16(out, static_cast<std::uint16_t>(value & 0xffff));
    PutU16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

std::string EncodeWav(std::span<const std::int16_t> samples) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);

    std::string out;
    out.reserve(kWavHeaderSize + dataSize);
    out += "RIFF";
    // The RIFF size leaves out the first 8 bytes, the tag and this field: 100 samples make 200
    // data bytes and a size of 236.
    PutU32(out, static_cast<std::uint32_t>(kWavHeaderSize - 8) + dataSize);
    out += "WAVEfmt ";
    PutU32(out, 16);  // size of the format chunk
    PutU16(out, 1);   // PCM
    PutU16(out, kChannels);
    PutU32(out, kSampleRate);
    PutU32(out, kSampleRate * kChannels * kBytesPerSample);
    PutU16(out, kChannels * kBytesPerSample);
    PutU16(out, 8 * kBytesPerSample);
    out += "data";
    PutU32(out, dataSize);
    // The cast keeps the two's complement bits, so -2 goes out as fe ff.
    for (std::int16_t sample : samples) PutU16(out, static_cast<std::uint16_t>(sample));
    return out;
}

}  // namespace soundgen
