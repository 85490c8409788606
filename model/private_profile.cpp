/*
 * Thin access to INI entries by file, section and key, where a missing entry reads as an empty
 * string or 0 instead of an error. The free function takes the path last, the class methods take
 * it first.
 */
#include "model/private_profile.h"

#include "model/ini_file.h"

namespace kelpo {

std::string GetIniString(const std::string& section, const std::string& key, const std::string& iniPath)
{
    return IniReadValue(iniPath, section, key).value_or("");
}

long CPrivateProfile::GetValueLong(const std::string& strINIFileName, const std::string& strSection,
                                   const std::string& strKey)
{
    const auto value = IniReadValue(strINIFileName, strSection, strKey);
    // A missing entry skips the conversion and gives 0.
    return value ? IniValueToLong(*value) : 0;
}

std::string CPrivateProfile::GetValueString(const std::string& strINIFileName, const std::string& strSection,
                                            const std::string& strKey)
{
    return IniReadValue(strINIFileName, strSection, strKey).value_or("");
}

bool CPrivateProfile::SetValueString(const std::string& strINIFileName, const std::string& strSection,
                                     const std::string& strKey, const std::string& strValue)
{
    // The writer's result is passed on unchanged.
    return IniWriteValue(strINIFileName, strSection, strKey, strValue);
}

} // namespace kelpo
