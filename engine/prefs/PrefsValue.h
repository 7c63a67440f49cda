#pragma once
// Reads a stored value as the type a getter asks for. A value of another type is
// converted when it is a clean number (300.0 or "300" for an integer, 5 for a
// float, any number for a text); anything else cannot be read as that type.
#include <string>

#include "engine/prefs/PrefsDatabase.h"

namespace mv {

class PrefsValue {
public:
    static bool ToInt(const StoredValue& v, int& out);
    static bool ToFloat(const StoredValue& v, float& out);
    static bool ToString(const StoredValue& v, std::string& out);
    // The value as the store would hand it out whole (for the dump); false for NULL.
    static bool ToValue(const StoredValue& v, PlayerPrefs::Value& out);
    // A readable form of any stored value, for keeping it aside ("NULL", "300.5", the text).
    static std::string Describe(const StoredValue& v);
    static StoredValue FromValue(const PlayerPrefs::Value& v);
};

}  // namespace mv
