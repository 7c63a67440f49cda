#pragma once
// A showcase of the accused suspect's two reactions: the same figure with the
// sad face (a wrong answer or scan) and the happy one (a right one), side by side.
namespace moonvale {

class AccusedFaces {
public:
    static void Build();
};

}  // namespace moonvale
