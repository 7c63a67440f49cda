#pragma once
// The reference scene's UI, built from the real toolkit so a measurement
// covers layout, draw-list building and drawing: a Canvas, 5 textured panels,
// 5 buttons (image + label) and 30 labels; the panel and button faces share
// one SpriteAtlas.
namespace moonvale {
void BuildBenchUi();
}  // namespace moonvale
