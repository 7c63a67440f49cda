#pragma once
// The attribution service, kept locally: every ad-revenue record becomes a line
// of attribution.jsonl in the data folder
// {"time","source","revenue","currency","network","unit","placement"}.
#include <string>

namespace moonvale {

struct AdRevenueRecord {
    std::string source;
    double revenue = 0;
    std::string currency = "USD";
    std::string network;
    std::string unit;
    std::string placement;
};

class Attribution {
public:
    static void TrackAdRevenue(const AdRevenueRecord& record);
};

}  // namespace moonvale
