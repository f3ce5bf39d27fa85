// SPDX-License-Identifier: MIT
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A small JSON value for the state snapshot and tool reports. Objects keep
// their keys in insertion order. Reading and writing the text is done by
// nlohmann-json; the network code uses that library directly.
class Json {
public:
    enum class Kind { Null, Bool, Int, Float, String, Array, Object };

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool v) : mKind(Kind::Bool), mBool(v) {}
    Json(int v) : mKind(Kind::Int), mInt(v) {}
    Json(int64_t v) : mKind(Kind::Int), mInt(v) {}
    Json(unsigned v) : mKind(Kind::Int), mInt(v) {}
    Json(float v) : mKind(Kind::Float), mFloat(v) {}
    Json(double v) : mKind(Kind::Float), mFloat(v) {}
    Json(const char* v) : mKind(Kind::String), mString(v) {}
    Json(std::string v) : mKind(Kind::String), mString(std::move(v)) {}

    static Json Array() { Json j; j.mKind = Kind::Array; return j; }
    static Json Object() { Json j; j.mKind = Kind::Object; return j; }

    Kind GetKind() const { return mKind; }
    // Object access: inserts a null member when the key is new (and turns a
    // null value into an object).
    Json& operator[](const std::string& key);
    const Json* Find(const std::string& key) const;
    // Array append (turns a null value into an array).
    Json& Push(Json value);
    size_t Size() const;
    const Json& At(size_t i) const { return mItems[i].second; }

    bool AsBool() const { return mBool; }
    int64_t AsInt() const { return mKind == Kind::Float ? static_cast<int64_t>(mFloat) : mInt; }
    double AsFloat() const { return mKind == Kind::Int ? static_cast<double>(mInt) : mFloat; }
    const std::string& AsString() const { return mString; }

    std::string Dump(int indent = 2) const;
    // Parses a document; false (and a null value) on malformed input.
    static bool Parse(const std::string& text, Json& out);

    // The same tree as a nlohmann value (objects keep their order), and back.
    nlohmann::ordered_json ToNlohmann() const;
    static Json FromNlohmann(const nlohmann::ordered_json& value);

private:

    Kind mKind = Kind::Null;
    bool mBool = false;
    int64_t mInt = 0;
    double mFloat = 0.0;
    std::string mString;
    // Array items use an empty key.
    std::vector<std::pair<std::string, Json>> mItems;
};

} // namespace engine
