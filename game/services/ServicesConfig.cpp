#include "game/services/ServicesConfig.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/OwnFile.h"

namespace moonvale {
namespace {

// Unset means no override. An override set to empty text still counts and blanks the file's value.
std::optional<std::string> g_remoteConfig, g_reportServer;

void ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    // A missing key or a value that is not a string leaves the default in out.
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

// A package identifier goes into the store link: letters, digits, dots and
// underscores only (a reverse domain name), else the built-in one stays.
bool ValidPackageName(const std::string& name) {
    if (name.empty() || name.size() > 255) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
    return true;
}

// Read at every use; an unreadable file (not a regular file, not a JSON object)
// is warned about once and left as it is: the player may mend it by hand.
ServicesSettings ReadFile() {
    ServicesSettings s;
    const std::string path = mv::DataFolder::Path("services.json");
    if (path.empty()) return s;
    std::string problem;
    if (mv::OwnFile::LoadJson(path, mv::OwnFile::IfDamaged::LeaveInPlace,
                              [&](const nlohmann::json& j) { s = ServicesConfig::FromJson(j); }, problem))
        return s;
    static bool warned = false;
    if (!problem.empty() && !warned) {
        warned = true;
        mv::Debug::LogWarning(problem + "; using the built-in service settings");
    }
    return ServicesSettings{};
}

}  // namespace

ServicesSettings ServicesConfig::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    ServicesSettings s;
    ReadText(j, "remote_config_url", s.remoteConfigUrl);
    ReadText(j, "report_server", s.reportServer);
    std::string package;
    ReadText(j, "package_name", package);
    if (ValidPackageName(package)) s.packageName = package;
    else if (!package.empty()) mv::Debug::LogWarning("services.json: package_name is not a package identifier; kept the built-in one");
    ReadText(j, "store_url", s.storeUrl);
    return s;
}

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
    // Goes through Get, so the link follows the file as it is now.
    ServicesSettings s = Get();
    return s.storeUrl.empty() ? "market://details?id=" + s.packageName : s.storeUrl;
}

}  // namespace moonvale
