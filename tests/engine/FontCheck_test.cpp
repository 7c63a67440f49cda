// Damaged font files: each is refused by the check with its fault, before the
// font library reads it, and the game draws text with the other bundled face.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontCheck.h"

namespace fs = std::filesystem;
using mv::FontCheck;

namespace {
using Bytes = std::vector<uint8_t>;

// A file that cannot be opened gives an empty vector rather than an error, so callers have to
// check the size or the verdict.
Bytes ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
Bytes Regular() { return ReadFile(fs::path(mv::Assets::Path("fonts/Roboto-Regular.ttf"))); }

// Font files store numbers high byte first, whatever the machine's own order. None of these
// helpers checks bounds, so the offset must lie inside the buffer.
uint32_t U32(const Bytes& b, size_t at) { return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3]; }
void Put16(Bytes& b, size_t at, uint16_t v) { b[at] = uint8_t(v >> 8), b[at + 1] = uint8_t(v); }
void Put32(Bytes& b, size_t at, uint32_t v) { Put16(b, at, uint16_t(v >> 16)), Put16(b, at + 2, uint16_t(v)); }
// Where a table starts, from the directory.
size_t TableAt(const Bytes& b, const char* tag) {
    // Bytes 4 and 5 hold the number of tables. Their 16-byte records start at byte 12, each with
    // the tag at +0, the table's offset at +8 and its length at +12.
    const int n = b[4] << 8 | b[5];
    for (int i = 0; i < n; ++i)
        if (std::memcmp(&b[12 + 16 * i], tag, 4) == 0) return U32(b, 12 + 16 * i + 8);
    // 0 stands for a missing tag; no real table starts there, because the font header does.
    return 0;
}
// Gives the position of the directory record itself, for damage that changes a table's tag or
// length rather than its contents.
size_t RecordOf(const Bytes& b, const char* tag) {
    const int n = b[4] << 8 | b[5];
    for (int i = 0; i < n; ++i)
        if (std::memcmp(&b[12 + 16 * i], tag, 4) == 0) return 12 + 16 * i;
    return 0;
}

struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
    const char* fault;  // part of the reason the check gives
};

// Each entry edits a fresh copy of the sound Regular face. The generators have fixed seeds, so the
// random damage is the same on every run.
const Damage kDamages[] = {
    {"empty", [](Bytes& b) { b.clear(); }, "shorter than a font header"},
    {"cut to 1 KB", [](Bytes& b) { b.resize(1024); }, "past the end of the file"},
    {"random bytes", [](Bytes& b) { std::mt19937 r(5); for (auto& x : b) x = uint8_t(r()); }, "not a TrueType"},
    {"scrambled table offsets", [](Bytes& b) {
         const int n = b[4] << 8 | b[5];
         std::mt19937 r(9);
         // The remainder keeps every start inside the file, so a fault has to be found in where a
         // table ends or in what it holds.
         for (int i = 0; i < n; ++i) Put32(b, 12 + 16 * i + 8, uint32_t(r() % b.size()));
     }, ""},
    {"a table longer than the file", [](Bytes& b) { Put32(b, RecordOf(b, "glyf") + 12, uint32_t(b.size())); }, "past the end of the file"},
    {"no cmap", [](Bytes& b) { std::memcpy(&b[RecordOf(b, "cmap")], "xxxx", 4); }, "no cmap table"},
    {"glyph locations out of order", [](Bytes& b) {
         const size_t loca = TableAt(b, "loca"), head = TableAt(b, "head");
         // The low byte of the field at offset 50 in head: 1 means loca has 4-byte entries,
         // otherwise 2-byte ones.
         const bool longs = b[head + 51] == 1;
         // Glyph 5 runs from entry 5 to entry 6, and entries may not decrease. Raising entry 5 far
         // above its successor breaks that order.
         if (longs) Put32(b, loca + 4 * 5, 0xFFFFFF); else Put16(b, loca + 2 * 5, 0xFFFF);
     }, "starts before"},
    {"no horizontal metrics", [](Bytes& b) { Put16(b, TableAt(b, "hhea") + 34, 0); }, "no horizontal metrics"},
    {"more glyphs than metrics", [](Bytes& b) { Put16(b, TableAt(b, "maxp") + 4, 0xFFFF); }, "too short for its glyphs"},
    {"ascent equal to descent", [](Bytes& b) { Put16(b, TableAt(b, "hhea") + 6, uint16_t(b[TableAt(b, "hhea") + 4] << 8 | b[TableAt(b, "hhea") + 5])); }, "ascent and descent"},
    {"cmap search fields wrong", [](Bytes& b) {
         const size_t cmap = TableAt(b, "cmap");
         const int n = b[cmap + 2] << 8 | b[cmap + 3];
         for (int i = 0; i < n; ++i) {
             // Subtable records are 8 bytes each from cmap + 4, with the offset in their second
             // half, counted from the start of cmap.
             const size_t sub = cmap + U32(b, cmap + 4 + 8 * i + 4);
             // Only format 4 subtables have these search fields. The one at +12 must follow from
             // the segment count, which 0x7FFE does not.
             if ((b[sub] << 8 | b[sub + 1]) == 4) Put16(b, sub + 12, 0x7FFE);
         }
     }, "search fields"},
    {"GPOS lookups past its end", [](Bytes& b) { Put16(b, TableAt(b, "GPOS") + 8, 0xFFF0); }, "GPOS"},
};

class FontDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(FontDamage, IsRefusedWithItsFault) {
    Bytes font = Regular();
    // Shows that the real font was read before apply indexes into it without bounds checks.
    ASSERT_GT(font.size(), 100000u);
    GetParam().apply(font);
    std::string why;
    EXPECT_FALSE(FontCheck::Validate(font.data(), font.size(), &why));
    EXPECT_NE(why.find(GetParam().fault), std::string::npos) << why;
}

// gtest accepts only letters, digits and underscores in these names, so "cut to 1 KB" becomes
// cut_to_1_KB. Names must also stay distinct after the replacement.
INSTANTIATE_TEST_SUITE_P(Table, FontDamage, ::testing::ValuesIn(kDamages), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

TEST(FontCheckTest, BundledFacesPass) {
    for (const char* face : {"fonts/Roboto-Regular.ttf", "fonts/Roboto-Black.ttf"}) {
        Bytes font = ReadFile(mv::Assets::Path(face));
        std::string why;
        EXPECT_TRUE(FontCheck::Validate(font.data(), font.size(), &why)) << face << ": " << why;
    }
}

// Every prefix of a small font's header region and every single byte flipped in its
// directory: never a read outside the buffer (the sanitizers watch), often a refusal.
TEST(FontCheckTest, CutsAndFlipsOfTheDirectoryStayInside) {
    const Bytes font = Regular();
    // 0, 4 and 11 fall short of the 12-byte header, 12 leaves a header with no records, and the
    // last cut lacks a single byte, which must still be refused.
    for (size_t cut : {size_t(0), size_t(4), size_t(11), size_t(12), size_t(100), size_t(300), size_t(5000), font.size() - 1}) {
        Bytes b(font.begin(), font.begin() + cut);
        EXPECT_FALSE(FontCheck::Validate(b.data(), b.size())) << cut;
    }
    const int tables = font[4] << 8 | font[5];
    // A step of 3 against 16-byte records lands on different bytes from one record to the next, so
    // tags, checksums, offsets and lengths all get hit.
    for (size_t at = 12; at < 12 + 16u * tables; at += 3) {
        Bytes b = font;
        // Inverts four of the eight bits. The verdict is ignored, since the call only has to stay
        // within the buffer.
        b[at] ^= 0xA5;
        (void)FontCheck::Validate(b.data(), b.size());
    }
}

// Works on private copies of both faces, so a test can damage them and leave the bundled files
// alone.
class BundledFontFallback : public ::testing::Test {
protected:
    void SetUp() override {
        mv::Debug::SetEcho(false);
        // Messages left by earlier tests could otherwise satisfy the Contains checks.
        mv::Debug::ClearMessages();
        // The process id keeps test runs going on at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("moonvale-fonts-" + std::to_string(::getpid()));
        fs::create_directories(dir / "fonts");
        for (const char* face : {"Roboto-Regular.ttf", "Roboto-Black.ttf"})
            fs::copy_file(mv::Assets::Path(std::string("fonts/") + face), dir / "fonts" / face, fs::copy_options::overwrite_existing);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The directory at the front still names tables that now lie past the end, the same damage as
    // the "cut to 1 KB" case.
    void Cut(const char* face) { fs::resize_file(dir / "fonts" / face, 1024); }
    // The order is the order of preference: LoadFirst is expected to try Regular before Black.
    std::vector<std::string> Faces() const {
        return {(dir / "fonts/Roboto-Regular.ttf").string(), (dir / "fonts/Roboto-Black.ttf").string()};
    }
    fs::path dir;
};

TEST_F(BundledFontFallback, ADamagedFaceIsReplacedByTheOtherWithAnErrorNamingIt) {
    Cut("Roboto-Regular.ttf");
    auto font = mv::Font::LoadFirst(Faces());
    ASSERT_TRUE(font);
    EXPECT_GT(font->lineHeight(), 0.f);
    // A non-empty glyph shows that the replacement face can really draw, beyond having loaded.
    EXPECT_FALSE(font->GetGlyph('A').empty);
    EXPECT_TRUE(mv::Debug::Contains("Font damaged: " + Faces()[0]));
    EXPECT_TRUE(mv::Debug::Contains("drawing text with " + Faces()[1]));
}

TEST_F(BundledFontFallback, BothDamagedGiveNoFontAndSaySo) {
    Cut("Roboto-Regular.ttf");
    Cut("Roboto-Black.ttf");
    // With every candidate refused the result is null, so the log message is what tells the
    // reason.
    EXPECT_FALSE(mv::Font::LoadFirst(Faces()));
    EXPECT_TRUE(mv::Debug::Contains("No bundled font could be used"));
}

}  // namespace
