// A small writer of indented JSON text. Numbers are written with std::to_chars in
// their shortest exact form, independent of the locale; -0 is written as 0 and a
// value that is not finite as null.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelpo {

class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);
    void Null();
    void Value(double v);
    void Value(long v);
    void Value(int v) { Value(static_cast<long>(v)); }
    void Value(bool v);
    void Value(std::string_view v);
    void Value(const char* v) { Value(std::string_view(v)); }
    void Value(const std::string& v) { Value(std::string_view(v)); }

    template <class T>
    void Field(std::string_view key, const T& v)
    {
        Key(key);
        Value(v);
    }

    const std::string& Text() const { return out_; }

private:
    void BeforeValue();
    void NewLine();
    void WriteString(std::string_view v);

    std::string out_;
    std::vector<bool> first_; // per open container: no element written yet
    bool afterKey_ = false;
};

} // namespace kelpo
