#pragma once
// Sound files from samples: MP3 through the LAME encoder, or 16-bit PCM WAV.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen {

// Mono MP3 at `sampleRate`; empty on failure.
std::vector<std::uint8_t> encodeMp3(const std::vector<float>& samples, int sampleRate);
// Mono 16-bit PCM WAV.
std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate);

bool writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

// Synthesises the sound `name` and writes it encoded as its extension says (".mp3" or ".wav").
bool writeSoundFile(const std::string& name, const std::filesystem::path& file);

} // namespace assetgen
