#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace soundgen {

inline constexpr std::size_t kWavHeaderSize = 44;

// A complete 16-bit PCM mono WAV file at kSampleRate holding `samples`.
std::string EncodeWav(std::span<const std::int16_t> samples);

}  // namespace soundgen
