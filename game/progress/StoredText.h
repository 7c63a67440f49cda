#pragma once
// Keeps a stored text that could not be read under "<key>.corrupt" before the key
// is overwritten with a fresh record, so a damaged save leaves a trace.
#include <string>

namespace moonvale {

std::string CorruptKeyOf(const std::string& key);
void KeepUnreadableText(const std::string& key, const std::string& text);

}  // namespace moonvale
