// Builds a JSON document in the order of its text (begin, key, value, end) on the
// JSON library's ordered tree, which keeps the keys in the order written and writes the
// text: numbers, escapes and layout are the library's.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace kelpo {

using OrderedJson = nlohmann::ordered_json;

// The text of a document: indented by two blanks, ending with a line break. A string
// that is not UTF-8 is written with its bad bytes replaced, never refused.
inline std::string JsonText(const OrderedJson& j)
{
    return j.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

class JsonTree {
public:
    void BeginObject() { Open(OrderedJson::object()); }
    void EndObject() { open_.pop_back(); }
    void BeginArray() { Open(OrderedJson::array()); }
    void EndArray() { open_.pop_back(); }
    void Key(std::string_view key) { key_ = key; }
    void Null() { Put(nullptr); }
    void Value(double v) { Put(v); }
    void Value(long v) { Put(v); }
    void Value(int v) { Put(static_cast<long>(v)); }
    void Value(bool v) { Put(v); }
    void Value(std::string_view v) { Put(std::string(v)); }
    void Value(const char* v) { Put(std::string(v)); }
    void Value(const std::string& v) { Put(v); }

    template <class T>
    void Field(std::string_view key, const T& v)
    {
        Key(key);
        Value(v);
    }

    const OrderedJson& Root() const { return root_; }

private:
    // The value goes into the innermost open container (under the last key when that
    // is an object), or becomes the document.
    OrderedJson& Put(OrderedJson v)
    {
        if (open_.empty()) {
            root_ = std::move(v);
            return root_;
        }
        OrderedJson& top = *open_.back();
        if (top.is_array()) {
            top.push_back(std::move(v));
            return top.back();
        }
        return top[key_] = std::move(v);
    }

    // Only the innermost container receives values, so the pointers to the outer ones
    // stay valid while it grows.
    void Open(OrderedJson v) { open_.push_back(&Put(std::move(v))); }

    OrderedJson root_;
    std::vector<OrderedJson*> open_;
    std::string key_;
};

} // namespace kelpo
