#pragma once
// A sprite (or a plain colour when it has none) drawn over the element's
// rectangle, whole, sliced (nine patches: the sprite's border margins keep
// their size, the middle stretches) or filled (horizontal, vertical, radial 360).
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace mv {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins: Horizontal Left = 0, Right = 1; Vertical Bottom = 0, Top = 1;
    // Radial360 Bottom = 0, Right = 1, Top = 2, Left = 3.
    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.f;  // 0..1
    // false: a picture slot that draws nothing until it has a sprite (a plain
    // Image without one is a solid rectangle of its colour).
    bool drawWithoutSprite = true;
    // Sliced: canvas units per border pixel (2 draws the corners twice as big).
    float borderScale = 1.f;
    bool fillCenter = true;

    // Sizes the element to the sprite's pixel size (one canvas unit per pixel).
    void SetNativeSize();

    void Populate(UiMesh& mesh, const glm::vec4& rect) override;
    std::shared_ptr<Texture> mainTexture() const override { return sprite ? sprite->texture : nullptr; }

private:
    glm::vec4 DrawRect(const glm::vec4& rect) const;
    void PopulateLinear(UiMesh& mesh, const glm::vec4& r, const glm::vec4& uv, float amount) const;
    void PopulateRadial(UiMesh& mesh, const glm::vec4& r, const glm::vec4& uv, float amount) const;
    void PopulateSliced(UiMesh& mesh, const glm::vec4& r, const glm::vec4& uv) const;
};

}  // namespace mv
