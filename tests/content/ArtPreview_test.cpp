// The art preview writes readable PNGs that hold exactly the generated pixels.
// Set MOONVALE_ART_PREVIEW to a folder to keep them (tools/gen_art_preview does).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <stb_image.h>

#include "content/art/ArtLibrary.h"
#include "content/art/ArtPreview.h"

namespace {

TEST(ArtPreview, WritesPngsThatReadBackAsTheGeneratedPixels) {
    const char* keep = std::getenv("MOONVALE_ART_PREVIEW");
    // The random suffix keeps test runs at the same time from sharing, and deleting, one temporary
    // folder.
    std::filesystem::path dir = keep ? std::filesystem::path(keep)
                                     : std::filesystem::temp_directory_path() /
                                           ("moonvale_art_preview_test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    auto files = moonvale::ArtPreview::WriteAll(dir.string());
    ASSERT_FALSE(files.empty());

    int w = 0, h = 0, n = 0;
    // Asking for 4 channels gives RGBA bytes whatever the file holds, the same layout as the atlas
    // pixels.
    unsigned char* data = stbi_load((dir / "atlas.png").string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    auto atlas = moonvale::ArtLibrary::Atlas();
    // The sizes must match before the comparison, because std::equal takes its length from the
    // atlas and would read past a smaller decoded image.
    ASSERT_EQ(w, atlas->width());
    ASSERT_EQ(h, atlas->height());
    EXPECT_TRUE(std::equal(atlas->pixels().begin(), atlas->pixels().end(), data));
    stbi_image_free(data);
    for (auto& f : files) EXPECT_TRUE(std::filesystem::file_size(f) > 0) << f;
    // Only the temporary folder is deleted; one named by the environment variable stays with its
    // files.
    if (!keep) std::filesystem::remove_all(dir);
}

}  // namespace
