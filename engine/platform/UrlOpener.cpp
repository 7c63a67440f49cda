/*
 * Checks links, records the accepted ones in order and, unless in record-only mode, passes them to
 * SDL. The list and the mode live in one static state for the whole process.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include <array>
#include <cctype>

#include "engine/core/Debug.h"

namespace mv {
namespace {

struct State {
    bool recordOnly = true;  // until the windowed game says otherwise
    std::vector<std::string> opened;
};
State& S() {
    static State s;
    return s;
}

constexpr std::array<const char*, 4> kSchemes = {"market://", "https://", "http://", "itms-apps://"};

}  // namespace

bool UrlOpener::Acceptable(const std::string& url) {
    bool known = false;
    for (const char* scheme : kSchemes)
        if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme)) known = true;
    if (!known) return false;
    for (char c : url)
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') return false;
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!Acceptable(url)) {
        Debug::LogWarning("Not opening a link with an unknown scheme or bad characters");
        return false;
    }
    // Recorded before the OS is asked, so a link the OS then fails to open is in the list too.
    S().opened.push_back(url);
    if (S().recordOnly) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Debug::LogWarning(std::string("The OS could not open the link: ") + SDL_GetError());
        return false;
    }
    return true;
}

void UrlOpener::SetRecordOnly(bool recordOnly) { S().recordOnly = recordOnly; }
bool UrlOpener::RecordOnly() { return S().recordOnly; }
const std::vector<std::string>& UrlOpener::Opened() { return S().opened; }
// Clears the list but keeps the record-only mode.
void UrlOpener::Reset() { S().opened.clear(); }

}  // namespace mv
