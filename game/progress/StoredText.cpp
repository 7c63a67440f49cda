/*
 * Hands an unreadable text to the preference store's kept copies and logs the key it went to; slot
 * 0 is the newest copy.
 */
#include "game/progress/StoredText.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace moonvale {

std::string CorruptKeyOf(const std::string& key) { return mv::PlayerPrefs::KeptKey(key, 0); }

void KeepUnreadableText(const std::string& key, const std::string& text) {
    mv::PlayerPrefs::KeepAside(key, text);  // older copies move to "<key>.corrupt.1" and on
    mv::Debug::LogError("unreadable \"" + key + "\" kept under \"" + CorruptKeyOf(key) + "\"");
}

}  // namespace moonvale
