#pragma once
// Where the services reach out to: services.json in the data folder
// ("remote_config_url", "report_server", "package_name", "store_url"), with the
// command line's --remote-config and --report-server taking precedence.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace moonvale {

struct ServicesSettings {
    std::string remoteConfigUrl;
    std::string reportServer;
    std::string packageName = "com.moonvale.detective";
    std::string storeUrl;  // empty: the platform's store link for the package
};

class ServicesConfig {
public:
    // services.json as read now, with the overrides applied. A missing file gives
    // the defaults; an unreadable one (or not a regular file) is warned about once
    // and gives them too.
    static ServicesSettings Get();
    static void SetRemoteConfigOverride(const std::string& url);
    static void SetReportServerOverride(const std::string& url);
    static void ClearOverrides();
    // services.json's content: texts of another type are ignored; throws when it is not an object.
    static ServicesSettings FromJson(const nlohmann::json& j);
    // The store page of the application.
    static std::string StoreUrl();
};

}  // namespace moonvale
