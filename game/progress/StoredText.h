#pragma once
// Keeps a stored text that could not be read under "<key>.corrupt" before the key
// is overwritten with a fresh record, so a damaged save leaves a trace. Earlier
// copies are kept too ("<key>.corrupt.1" is the one before), five in all.
#include <string>

namespace moonvale {

std::string CorruptKeyOf(const std::string& key);
void KeepUnreadableText(const std::string& key, const std::string& text);

}  // namespace moonvale
