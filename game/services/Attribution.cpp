/*
 * Writes each ad-revenue record as one time-stamped JSON line through the line writer.
 */
#include "game/services/Attribution.h"

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/LineWriter.h"
#include "game/services/AnalyticsPlatform.h"

namespace moonvale {

void Attribution::TrackAdRevenue(const AdRevenueRecord& r) {
    const std::string path = mv::DataFolder::Path("attribution.jsonl");
    // With no path there is nowhere to write, and the record is dropped.
    if (path.empty()) return;
    // ordered_json keeps the order of assignment; plain json would sort the keys by name.
    nlohmann::ordered_json line;
    line["time"] = AnalyticsPlatform::TimeStamp();
    line["source"] = r.source;
    line["revenue"] = r.revenue;
    line["currency"] = r.currency;
    line["network"] = r.network;
    line["unit"] = r.unit;
    line["placement"] = r.placement;
    mv::LineWriter::Append(path, line.dump());
}

}  // namespace moonvale
