#pragma once
// What the renderer did in the last frame.
namespace mv {

struct RenderStats {
    int drawCalls = 0;    // every glDraw* call of the frame
    int uiDrawCalls = 0;  // of which the UI pass
    int triangles = 0;
    int instances = 0;    // mesh instances drawn (batched ones count each)
    int cameras = 0;
    int culled = 0;       // mesh renderers and particle systems outside a view's frustum, skipped
    int lod = 0;          // mesh renderers drawn with their mesh's cheaper stand-in
};

}  // namespace mv
