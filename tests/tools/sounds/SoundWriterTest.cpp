/*
 * Checks how sounds reach the disk. The encoder test reads the WAV header field by field from a
 * five-sample sound; the writer tests run in a temporary folder, compare each written file with a
 * fresh rendering, and provoke two kinds of failure.
 */
#include "sounds/SoundWriter.h"

#include <unistd.h>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "sounds/SoundCatalog.h"
#include "sounds/SoundSynth.h"
#include "sounds/WavFile.h"

namespace {

namespace fs = std::filesystem;

// Owns a folder that lasts as long as the object. The process id keeps parallel test processes
// apart, but two objects in one process would share the path, so only one may live at a time.
class TempDir {
public:
    TempDir() : path_(fs::temp_directory_path() / ("soundgen-test-" + std::to_string(::getpid()))) {
        // Clears what an earlier process with the same id may have left.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// A file that can't be opened reads as an empty string, which then fails the caller's comparison.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::uint32_t U32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Starts at the highest byte, so 0a 00 00 00 gives 10. The cast stops bytes from 0x80 up being
    // sign-extended.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint16_t U16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

TEST(WavFileTest, HeaderDescribesSixteenBitMonoPcmAndSamplesAreLittleEndian) {
    const std::int16_t samples[] = {0, 1, -1, 32767, -32768};
    const std::string wav = soundgen::EncodeWav(samples);

    ASSERT_EQ(wav.size(), soundgen::kWavHeaderSize + 10);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own field and the tag before it, 8 bytes together.
    EXPECT_EQ(U32(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(wav, 16), 16u);
    EXPECT_EQ(U16(wav, 20), 1);  // PCM
    EXPECT_EQ(U16(wav, 22), 1);  // mono
    EXPECT_EQ(U32(wav, 24), 44100u);
    // Bytes per second: 44100 samples of 2 bytes.
    EXPECT_EQ(U32(wav, 28), 88200u);
    EXPECT_EQ(U16(wav, 32), 2);
    EXPECT_EQ(U16(wav, 34), 16);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(U32(wav, 40), 10u);
    // The length is given because the literal contains zero bytes and would otherwise end at the
    // first.
    EXPECT_EQ(wav.substr(44), std::string("\x00\x00\x01\x00\xff\xff\xff\x7f\x00\x80", 10));
}

TEST(SoundWriterTest, WritesEveryCatalogSoundAndTheManifest) {
    TempDir temp;
    const fs::path dir = temp.Path() / "generated" / "sounds";  // created on the way
    std::string error;
    ASSERT_TRUE(soundgen::WriteSounds(dir, error)) << error;

    std::string manifest;
    for (const soundgen::SoundDesign& design : soundgen::SoundCatalog()) {
        SCOPED_TRACE(design.key);
        const std::string wav = ReadAll(dir / (design.key + ".wav"));
        EXPECT_EQ(wav, soundgen::EncodeWav(soundgen::Render(design)));
        // The manifest lists one key per line in catalog order, each line ended.
        manifest += design.key + "\n";
    }
    EXPECT_EQ(ReadAll(dir / soundgen::kManifestName), manifest);
}

TEST(SoundWriterTest, ReportsAFolderThatCannotBeMadeOrWritten) {
    TempDir temp;
    std::ofstream(temp.Path() / "blocker") << "a regular file";
    fs::create_directories(temp.Path() / "out" / "sound_button.wav");  // a folder where a file must go

    struct Case {
        const char* name;
        fs::path dir;
        const char* reason;
    };
    const Case cases[] = {
        {"parent is a file", temp.Path() / "blocker" / "sounds", "cannot create"},
        {"a sound's path is a folder", temp.Path() / "out", "cannot write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(soundgen::WriteSounds(c.dir, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // A run that fails on a sound must not leave a manifest behind.
    EXPECT_FALSE(fs::exists(temp.Path() / "out" / soundgen::kManifestName));
}

}  // namespace
