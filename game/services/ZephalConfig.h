#pragma once
// Static settings of the services.
#include <string>

namespace moonvale {

struct ZephalConfig {
    static inline const std::string default_cp = "default_mirlan";
};

}  // namespace moonvale
