// The message text of a failed read or write of the input data file.
#include "model/input_file.h"

#include <charconv>
#include <string>

namespace kelpo {

namespace {

// The number with a "," between every three digits, at least one digit.
std::string GroupedNumber(long value)
{
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    std::string digits(buf, res.ptr);
    std::string sign;
    if (!digits.empty() && digits.front() == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    std::string grouped;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return sign + grouped;
}

// What went wrong, in words, for the error numbers that have a plain reason.
std::string Reason(long errCode)
{
    switch (errCode) {
    case InputFileErrors::FileNotFound:
        return "ﾌｧｲﾙが見つかりません。";
    case InputFileErrors::PathNotFound:
        return "ﾌｫﾙﾀﾞが見つかりません。";
    case InputFileErrors::PermissionDenied:
        return "ﾌｧｲﾙまたはﾌｫﾙﾀﾞへのｱｸｾｽ権限がありません。";
    case InputFileErrors::EmptyFile:
        return "ﾌｧｲﾙが空です（0 ﾊﾞｲﾄ）。";
    case InputFileErrors::NotAFile:
        return "ﾌｧｲﾙではありません（ﾌｫﾙﾀﾞ，ﾊﾟｲﾌﾟ，ﾃﾞﾊﾞｲｽなど）。";
    case InputFileErrors::TooLarge:
        return "入力ﾃﾞｰﾀﾌｧｲﾙとしては大きすぎます（上限 " + GroupedNumber(static_cast<long>(MaxInputFileBytes >> 20)) +
               " MiB）。";
    case InputFileErrors::TextNotStorable:
        return "設計ﾀｲﾄﾙまたは外力の名称に，保存できない文字（\"，改行など）が含まれています。";
    default:
        return {};
    }
}

} // namespace

std::string InputFileErrorMessage(std::string_view message, long errCode)
{
    std::string text(message);
    text += "（ｴﾗｰｺｰﾄﾞ ： ";
    text += GroupedNumber(errCode);
    text += "）";
    const std::string reason = Reason(errCode);
    if (!reason.empty()) {
        text += "\n";
        text += reason;
    }
    text += "\n\nお問い合わせの際は，上記ｴﾗｰﾒｯｾｰｼﾞおよびｴﾗｰｺｰﾄﾞをお知らせください。";
    return text;
}

} // namespace kelpo
