/*
 * Turns float samples into an MP3 or WAV byte image in memory and writes that to disk.
 * writeSoundFile drives the whole path: it synthesises by name, picks an encoder from the name's
 * extension and opens the output file only once there are bytes to store. Both encoders first pass
 * through toPcm16, so range limiting happens in one place. An empty byte vector is the failure
 * signal between the steps, and it ends as a false return.
 */
#include "tools/assetgen/sound_encoders.h"

#include "tools/assetgen/sound_synth.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

namespace assetgen {
namespace {

// Clamping comes before scaling because a value beyond 1.0 would not fit a short. The scale is
// symmetric: 1.0 gives 32767, -1.0 gives -32767 and 0.5 rounds to 16384.
std::vector<short> toPcm16(const std::vector<float>& samples) {
    std::vector<short> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        return static_cast<short>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

// Appends the lowest byte first whatever the host's byte order: 44100 (0xAC44) in 4 bytes becomes
// 44 AC 00 00.
void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xff));
    }
}

struct LameCloser {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

// The strict size test keeps the subtraction below from wrapping, and it also rejects a name that
// is nothing but the extension. The comparison is case-sensitive.
bool hasExtension(const std::string& name, const std::string& extension) {
    return name.size() > extension.size() &&
           name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

} // namespace

std::vector<std::uint8_t> encodeMp3(const std::vector<float>& samples, int sampleRate) {
    std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
    if (!lame) {
        return {};
    }
    // All settings must be in place before lame_init_params, which checks them and prepares the
    // encoder.
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), 96);
    lame_set_quality(lame.get(), 5);
    // The VBR tag would put a placeholder frame at the front that has to be filled in after
    // encoding. With this and the ID3 tag off, the output is just the audio frames in order.
    lame_set_bWriteVbrTag(lame.get(), 0);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) {
        return {};
    }
    std::vector<short> pcm = toPcm16(samples);
    // Room for the worst case: 1.25 bytes per sample plus 7200 for the encode call, and 16384 more
    // so that the flush has space behind it.
    std::vector<std::uint8_t> out(pcm.size() * 5 / 4 + 7200 + 16384);
    const int written = lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), int(pcm.size()),
                                           out.data(), int(out.size()));
    if (written < 0) {
        return {};
    }
    // The encoder holds back samples until a frame is full, so without the flush the end of the
    // sound would be lost.
    const int flushed =
        lame_encode_flush(lame.get(), out.data() + written, int(out.size()) - written);
    if (flushed < 0) {
        return {};
    }
    out.resize(std::size_t(written + flushed));
    return out;
}

std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate) {
    const std::vector<short> pcm = toPcm16(samples);
    const std::uint32_t dataBytes = std::uint32_t(pcm.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes); // the header and the samples
    const auto tag = [&out](const char* four) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(four[i]));
        }
    };
    tag("RIFF");
    // The RIFF size leaves out its own 8 bytes of tag and length, hence 44 - 8 = 36 plus the
    // samples.
    putLittleEndian(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2); // PCM
    putLittleEndian(out, 1, 2); // mono
    putLittleEndian(out, std::uint32_t(sampleRate), 4);
    // Bytes per second: 44100 samples of 2 bytes make 88200. The next two fields are bytes per
    // sample frame and bits per sample.
    putLittleEndian(out, std::uint32_t(sampleRate) * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    tag("data");
    putLittleEndian(out, dataBytes, 4);
    for (short s : pcm) {
        putLittleEndian(out, std::uint16_t(s), 2);
    }
    return out;
}

// Replaces any existing file. If it can't be opened the stream is already in a failed state, so
// the write does nothing and the result is false.
bool writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

bool writeSoundFile(const std::string& name, const std::filesystem::path& file) {
    const std::vector<float> samples = synthesizeSound(name);
    if (samples.empty()) {
        return false;
    }
    // Stays empty for an extension other than these two, which then counts as a failure and leaves
    // the target file untouched.
    std::vector<std::uint8_t> bytes;
    if (hasExtension(name, ".mp3")) {
        bytes = encodeMp3(samples, kSampleRate);
    } else if (hasExtension(name, ".wav")) {
        bytes = encodeWav(samples, kSampleRate);
    }
    return !bytes.empty() && writeBytes(file, bytes);
}

} // namespace assetgen
