// Damaged image and sound files: each load names the file in an error and
// gives its stand-in (a placeholder texture, a silent clip), never a crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace fs = std::filesystem;

namespace {
// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string Random(size_t n) {
    std::mt19937 r(3);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(r());
    return s;
}
// A PNG signature and a header chunk claiming width x height.
std::string PngHeader(uint32_t width, uint32_t height) {
    std::string s = "\x89PNG\r\n\x1a\n";
    // The length is passed because the literal starts with zero bytes, which would otherwise end
    // the string at once.
    s += std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG stores numbers with the high byte first: 100000 becomes 00 01 86 A0.
    for (uint32_t v : {width, height})
        for (int k = 3; k >= 0; --k) s += static_cast<char>(v >> (8 * k) & 0xff);
    // Eight bits per channel with alpha, then four zero bytes in the place of the checksum.
    s += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
    return s;
}
std::string WavHeaderOnly() { return std::string("RIFF\x24\0\0\0WAVEfmt ", 16); }

struct BadFile {
    const char* name;
    std::string bytes;
};
// Cutting at 20 bytes keeps the width but loses the height. The 100000 square would need about 40
// GB at four bytes a pixel.
const BadFile kBadFiles[] = {
    {"empty", ""},
    {"random", Random(4096)},
    {"cut_png", PngHeader(64, 64).substr(0, 20)},
    {"png_claiming_100000_square", PngHeader(100000, 100000)},
    {"png_header_without_pixels", PngHeader(64, 64)},
    {"wav_header_only", WavHeaderOnly()},
};

class DamagedAssets : public ::testing::TestWithParam<BadFile> {
protected:
    void SetUp() override {
        mv::Debug::SetEcho(false);
        mv::Debug::ClearMessages();
        dir = fs::temp_directory_path() / ("moonvale-assets-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Makes the relative name clip.wav resolve to the file that Write creates.
        mv::Assets::SetRoot(dir.string());
    }
    void TearDown() override {
        mv::Assets::SetRoot("");
        fs::remove_all(dir);
    }
    std::string Write(const std::string& file) {
        std::ofstream(dir / file, std::ios::binary) << GetParam().bytes;
        return (dir / file).string();
    }
    fs::path dir;
};

TEST_P(DamagedAssets, ATextureBecomesThePlaceholderWithItsPath) {
    const std::string path = Write("art.png");
    auto t = mv::Texture::Load(path);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->isPlaceholder());
    EXPECT_TRUE(mv::Debug::Contains(path));
}

TEST_P(DamagedAssets, ASoundBecomesASilentClipWithItsPath) {
    const std::string path = Write("clip.wav");
    // Both ways of loading are tried. The byte rate is given by hand, 44100 frames of 16-bit
    // stereo, as this fixture opens no device.
    for (bool device : {false, true}) {
        auto clip = mv::AudioClip::Decode("clip.wav", device, 44100 * 4);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->length(), 0.f);
    }
    // Decode was given a relative name, but the error has to show the full path.
    EXPECT_TRUE(mv::Debug::Contains(path));
}

// The row names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, DamagedAssets, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
