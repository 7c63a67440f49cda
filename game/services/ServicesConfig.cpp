#include "game/services/ServicesConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/platform/DataFolder.h"

namespace moonvale {
namespace {

std::optional<std::string> g_remoteConfig, g_reportServer;

void ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

ServicesSettings ReadFile() {
    ServicesSettings s;
    const std::string path = mv::DataFolder::Path("services.json");
    if (path.empty()) return s;
    std::ifstream in(path);
    if (!in) return s;
    auto j = nlohmann::json::parse(in, nullptr, false);
    static bool warned = false;
    if (!j.is_object()) {
        if (warned) return s;
        warned = true;
        mv::Debug::LogWarning("services.json is not a JSON object; using the built-in service settings");
        return s;
    }
    ReadText(j, "remote_config_url", s.remoteConfigUrl);
    ReadText(j, "report_server", s.reportServer);
    ReadText(j, "package_name", s.packageName);
    ReadText(j, "store_url", s.storeUrl);
    return s;
}

}  // namespace

ServicesSettings ServicesConfig::Get() {
    ServicesSettings s = ReadFile();
    if (g_remoteConfig) s.remoteConfigUrl = *g_remoteConfig;
    if (g_reportServer) s.reportServer = *g_reportServer;
    return s;
}

void ServicesConfig::SetRemoteConfigOverride(const std::string& url) { g_remoteConfig = url; }
void ServicesConfig::SetReportServerOverride(const std::string& url) { g_reportServer = url; }
void ServicesConfig::ClearOverrides() {
    g_remoteConfig.reset();
    g_reportServer.reset();
}

std::string ServicesConfig::StoreUrl() {
    ServicesSettings s = Get();
    return s.storeUrl.empty() ? "market://details?id=" + s.packageName : s.storeUrl;
}

}  // namespace moonvale
