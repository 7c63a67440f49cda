#include "game/progress/StoredText.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace moonvale {

std::string CorruptKeyOf(const std::string& key) { return key + ".corrupt"; }

void KeepUnreadableText(const std::string& key, const std::string& text) {
    mv::PlayerPrefs::SetString(CorruptKeyOf(key), text);
    mv::Debug::LogError("unreadable \"" + key + "\" kept under \"" + CorruptKeyOf(key) + "\"");
}

}  // namespace moonvale
