/*
 * Checks and converts paths in two steps: PrintFilePath yields absolute cp932 bytes, and
 * LayoutLineItem quotes such bytes where a comma needs it. UnprintableFolderReason runs both on a
 * folder and words the first refusal.
 */
#include "report/print_file_path.h"

#include <filesystem>
#include <system_error>

#include "model/cp932.h"

namespace kelpo {

namespace {

std::string AbsolutePath(const std::string& path)
{
    // With the error code a failed lookup does not throw; the path then goes on as given.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

} // namespace

std::optional<std::string> PrintFilePath(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    const std::string absolute = AbsolutePath(path);
    if (absolute.find_first_of("\r\n\f") != std::string::npos)
        return std::nullopt;
    std::optional<std::string> bytes = Utf8ToCp932(absolute);
    // Converting back catches a character that cp932 replaces by a similar one, which would name
    // another file.
    if (!bytes || Cp932ToUtf8(*bytes) != absolute)
        return std::nullopt;
    return bytes;
}

std::optional<std::string> LayoutLineItem(const std::string& bytes)
{
    // A quote alone passes unchanged: a"b stays, a,b becomes "a,b", and a,"b is refused.
    if (bytes.find(',') == std::string::npos)
        return bytes;
    if (bytes.find('"') != std::string::npos)
        return std::nullopt;
    return '"' + bytes + '"';
}

std::string UnprintableFolderReason(const std::string& what, const std::string& folder)
{
    const std::optional<std::string> bytes = PrintFilePath(folder);
    if (!bytes)
        return what + "「" + AbsolutePath(folder) + "」の名前に cp932 にない文字か改行があります";
    // The files made there are named by layout lines too: a name that no layout line
    // can hold loses every figure.
    if (!LayoutLineItem(*bytes))
        return what + "「" + AbsolutePath(folder) + "」の名前にｶﾝﾏ（,）と二重引用符（\"）の両方があります";
    return "";
}

} // namespace kelpo
