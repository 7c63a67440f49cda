#pragma once
// The reference scene's UI, built from the real toolkit so a measurement
// covers layout, draw-list building and drawing: a Canvas, 5 textured panels,
// 5 buttons (a frame, its face and a label) and 30 labels whose texts (a name,
// a trade and a number) change once a second; the panels and buttons share
// one SpriteAtlas.
namespace moonvale {
void BuildBenchUi();
}  // namespace moonvale
