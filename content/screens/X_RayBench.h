#pragma once
// The X-ray search as measurement scenes: "xray" (the search screen over the
// accused with the glass circling the figure, its x-ray camera drawing the
// twin behind it) and "xray-flat" (the same with the camera off: the lens a
// plain wash). Their difference is what the x-ray view costs. Built without the
// game controller, so they run in the bench beside "empty" and "reference".
#include <string>

namespace moonvale {

bool IsX_RayBenchScene(const std::string& name);
// Builds the named scene into the active scene; false for another name.
bool BuildX_RayBenchScene(const std::string& name);

}  // namespace moonvale
