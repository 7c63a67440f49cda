#pragma once
// A showcase: a row of dressed figures with the wolf and the witch on a patch
// of ground, lit, and seen by a camera tagged "MainCamera".
namespace moonvale {

class FigureRowScene {
public:
    static constexpr int FigureCount = 8;
    // Builds into the current scene (call it from a scene builder).
    static void Build();
};

}  // namespace moonvale
