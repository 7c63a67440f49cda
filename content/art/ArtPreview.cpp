/*
 * Collects textures from ArtLibrary under file names, then writes them one by one as RGBA PNGs,
 * stopping at the first that fails. Eyes and mouths go out as two sheets, four faces to a row,
 * blended onto an opaque background.
 */
#include "content/art/ArtPreview.h"

#include <stb_image_write.h>

#include "content/art/ArtLibrary.h"
#include "content/art/FacePainter.h"
#include "content/art/SkinPainter.h"
#include "engine/core/Debug.h"

namespace moonvale {

namespace {
// All faces of one kind side by side on a mid-grey sheet, so the alpha reads.
mv::Texture FaceSheet(std::shared_ptr<mv::Texture> (*get)(int), int count) {
    // Rounding up keeps a part-filled last row: 12 faces give (12 + 3) / 4 = 3 rows, a 512 x 192
    // sheet, and 13 would give 4.
    mv::Texture sheet(FacePainter::Width * 4, FacePainter::Height * ((count + 3) / 4), "faces");
    sheet.Fill({0.8f, 0.7f, 0.6f, 1.f});
    for (int i = 0; i < count; ++i) {
        auto t = get(i);
        int ox = (i % 4) * FacePainter::Width, oy = (i / 4) * FacePainter::Height;
        for (int y = 0; y < t->height(); ++y)
            for (int x = 0; x < t->width(); ++x) {
                glm::vec4 s = t->GetPixel(x, y), d = sheet.GetPixel(ox + x, oy + y);
                // Straight-alpha blend with the result forced opaque, so the PNG looks the same in
                // any viewer.
                sheet.SetPixel(ox + x, oy + y, glm::vec4(glm::mix(glm::vec3(d), glm::vec3(s), s.a), 1.f));
            }
    }
    return sheet;
}
}  // namespace

bool ArtPreview::WritePng(const mv::Texture& t, const std::string& path) {
    // The last argument is the row stride in bytes: four per pixel, with no padding between rows.
    if (stbi_write_png(path.c_str(), t.width(), t.height(), 4, t.pixels().data(), t.width() * 4)) return true;
    mv::Debug::LogError("Could not write " + path);
    return false;
}

std::vector<std::string> ArtPreview::WriteAll(const std::string& folder) {
    std::vector<std::pair<std::string, std::shared_ptr<mv::Texture>>> files = {{"atlas.png", ArtLibrary::Atlas()}};
    for (int i = 0; i < SkinPainter::SkinCount; ++i)
        files.push_back({"skin" + std::to_string(i) + ".png", ArtLibrary::SkinTexture(i)});
    for (const char* story : {"Wolf", "Witch", "Villager0", "Villager1", "Villager2", "Villager3"})
        files.push_back({std::string("skin") + story + ".png", ArtLibrary::StorySkin(story)});
    files.push_back({"eyes.png", std::make_shared<mv::Texture>(FaceSheet(ArtLibrary::EyeTexture, FacePainter::EyeCount))});
    files.push_back(
        {"mouths.png", std::make_shared<mv::Texture>(FaceSheet(ArtLibrary::MouthTexture, FacePainter::MouthCount))});
    std::vector<std::string> written;
    for (auto& [name, tex] : files) {
        std::string path = folder + "/" + name;
        // One failure empties the returned list, but files written before it stay on disk.
        if (!WritePng(*tex, path)) return {};
        written.push_back(path);
    }
    return written;
}

}  // namespace moonvale
