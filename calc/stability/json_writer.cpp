/*
 * Builds indented JSON in one string. Keys, values and opening brackets go through BeforeValue,
 * which adds the comma and line break their position needs, guided by first_, with one flag per
 * open container, and afterKey_. The caller must nest calls properly and follow each Key with one
 * value, since nothing checks this.
 */
#include "calc/stability/json_writer.h"

#include <charconv>
#include <cmath>

namespace kelpo {

void JsonWriter::NewLine()
{
    out_ += '\n';
    out_.append(first_.size() * 2, ' ');
}

void JsonWriter::BeforeValue()
{
    // The comma and line break were already written before the key, so its value stays on the same
    // line.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back())
            out_ += ',';
        first_.back() = false;
        NewLine();
    }
}

void JsonWriter::BeginObject()
{
    BeforeValue();
    out_ += '{';
    first_.push_back(true);
}

void JsonWriter::EndObject()
{
    const bool empty = first_.back();
    // Popped before NewLine so that the closing bracket is indented like the line that opened the
    // container; an empty one closes at once.
    first_.pop_back();
    if (!empty)
        NewLine();
    out_ += '}';
    if (first_.empty())
        out_ += '\n';
}

void JsonWriter::BeginArray()
{
    BeforeValue();
    out_ += '[';
    first_.push_back(true);
}

void JsonWriter::EndArray()
{
    const bool empty = first_.back();
    first_.pop_back();
    if (!empty)
        NewLine();
    out_ += ']';
}

void JsonWriter::Key(std::string_view key)
{
    BeforeValue();
    WriteString(key);
    out_ += ": ";
    afterKey_ = true;
}

void JsonWriter::Null()
{
    BeforeValue();
    out_ += "null";
}

void JsonWriter::Value(double v)
{
    if (!std::isfinite(v)) {
        Null();
        return;
    }
    BeforeValue();
    if (v == 0)
        v = 0; // no negative zero
    // The shortest form of a double needs at most 24 characters, so the buffer cannot run out and
    // ec is not tested.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, end);
}

void JsonWriter::Value(long v)
{
    BeforeValue();
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, end);
}

void JsonWriter::Value(bool v)
{
    BeforeValue();
    out_ += v ? "true" : "false";
}

void JsonWriter::Value(std::string_view v)
{
    BeforeValue();
    WriteString(v);
}

void JsonWriter::WriteString(std::string_view v)
{
    out_ += '"';
    for (char c : v) {
        // As a signed char, a byte from 0x80 up would be negative and be escaped as a control
        // character; this way UTF-8 text is copied unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out_ += '\\';
            out_ += c;
        } else if (u < 0x20) {
            static const char* const hex = "0123456789abcdef";
            out_ += "\\u00";
            out_ += hex[u >> 4];
            out_ += hex[u & 15];
        } else {
            out_ += c;
        }
    }
    out_ += '"';
}

} // namespace kelpo
