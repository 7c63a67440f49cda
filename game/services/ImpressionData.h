#pragma once
// Revenue records. ImpressionRecord is what the ad mediation reports for every
// displayed ad; ImpressionData feeds the threshold event and the server report.
#include <optional>
#include <string>

namespace moonvale {

struct ImpressionRecord {
    std::string adNetwork;
    std::string adUnit;
    std::string placement;
    std::string country;
    std::string instanceName;
    std::optional<double> revenue;  // US dollars
    std::string allData;            // the whole record as text
};

struct ImpressionData {
    std::string CountryCode;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    double Revenue = 0;  // US dollars
    std::string AdFormat;
};

}  // namespace moonvale
