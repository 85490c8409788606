// Single values of a settings file (Kelpo.INI, Preview.ini) for the windows of both
// programs. A missing file, section or key reads as "" or 0; values come back whole.
#pragma once

#include <string>

namespace kelpo {

// The value of key in section of the settings file iniPath; "" when absent.
std::string GetIniString(const std::string& section, const std::string& key, const std::string& iniPath);

class CPrivateProfile {
public:
    // The whole number the key's value starts with; 0 when the key is missing or its
    // value is not a number.
    static long GetValueLong(const std::string& strINIFileName, const std::string& strSection,
                             const std::string& strKey);
    // The key's value; "" when it is missing or empty.
    static std::string GetValueString(const std::string& strINIFileName, const std::string& strSection,
                                      const std::string& strKey);
    // Writes strValue as the key's value, creating the file and the section when
    // missing; true when it was written.
    static bool SetValueString(const std::string& strINIFileName, const std::string& strSection,
                               const std::string& strKey, const std::string& strValue);
};

} // namespace kelpo
