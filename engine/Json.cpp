// SPDX-License-Identifier: MIT
#include "engine/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

using Ordered = nlohmann::ordered_json;

// Searches the items in order and appends a new key at the end, which keeps insertion order and
// makes keys unique. The returned reference lasts only until the next insertion into this value,
// as the vector may move its items.
Json& Json::operator[](const std::string& key) {
    if (mKind == Kind::Null) mKind = Kind::Object;
    for (auto& item : mItems)
        if (item.first == key) return item.second;
    mItems.emplace_back(key, Json());
    return mItems.back().second;
}

// Unlike operator[], never inserts. A missing key and a value that is not an object both give a
// null pointer, while a member holding null gives a pointer to it.
const Json* Json::Find(const std::string& key) const {
    if (mKind != Kind::Object) return nullptr;
    for (const auto& item : mItems)
        if (item.first == key) return &item.second;
    return nullptr;
}

Json& Json::Push(Json value) {
    if (mKind == Kind::Null) mKind = Kind::Array;
    // The reference returned below is invalidated by a later Push that makes the vector grow.
    mItems.emplace_back(std::string(), std::move(value));
    return mItems.back().second;
}

size_t Json::Size() const { return mItems.size(); }

namespace {

// Floats are written with nine significant digits (what a float holds), not
// with the seventeen that the double they are kept in would print.
double ShortFloat(double v) {
    char buf[32];
    // The float 0.1 is kept as 0.10000000149..., becomes "0.100000001" here, and is read back as
    // the double that prints in that short form. A value set as a double is cut to nine digits
    // too.
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return std::strtod(buf, nullptr);
}

// A scalar value (containers are written by ToOrderedTree).
Ordered ToOrdered(const Json& j) {
    switch (j.GetKind()) {
    case Json::Kind::Null: return nullptr;
    case Json::Kind::Bool: return j.AsBool();
    case Json::Kind::Int: return j.AsInt();
    case Json::Kind::Float: {
        double v = j.AsFloat();
        // JSON has no form for NaN or infinity, so they are written as null.
        if (!std::isfinite(v)) return nullptr;
        return ShortFloat(v);
    }
    case Json::Kind::String: return j.AsString();
    case Json::Kind::Array:
    case Json::Kind::Object: break;
    }
    return nullptr;
}

} // namespace

// Containers are written through the items this value keeps (At gives only
// the values, not the keys).
static Ordered ToOrderedTree(const Json& j, const std::vector<std::pair<std::string, Json>>& items,
                             Json::Kind kind);

std::string Json::Dump(int indent) const {
    Ordered tree = ToOrderedTree(*this, mItems, mKind);
    // Invalid UTF-8 in a text is replaced, never thrown at the caller.
    return tree.dump(indent > 0 ? indent : -1, ' ', false, Ordered::error_handler_t::replace);
}

Ordered Json::ToNlohmann() const { return ToOrderedTree(*this, mItems, mKind); }

static Ordered ToOrderedTree(const Json& j, const std::vector<std::pair<std::string, Json>>& items,
                             Json::Kind kind) {
    if (kind == Json::Kind::Object) {
        Ordered o = Ordered::object();
        // Recurses through ToNlohmann, which hands over the private items of each nested value.
        for (const auto& [key, value] : items) o[key] = value.ToNlohmann();
        return o;
    }
    if (kind == Json::Kind::Array) {
        Ordered a = Ordered::array();
        for (const auto& item : items) a.push_back(item.second.ToNlohmann());
        return a;
    }
    return ToOrdered(j);
}

Json Json::FromNlohmann(const Ordered& n) {
    switch (n.type()) {
    case Ordered::value_t::null:
    case Ordered::value_t::discarded:
    case Ordered::value_t::binary: return Json();
    case Ordered::value_t::boolean: return Json(n.get<bool>());
    case Ordered::value_t::number_integer: return Json(n.get<int64_t>());
    case Ordered::value_t::number_unsigned: {
        uint64_t u = n.get<uint64_t>();
        // The integer kind is signed: 9223372036854775807 stays an integer, while
        // 9223372036854775808 becomes a float and may lose low digits when larger still.
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return Json(static_cast<double>(u));
        return Json(static_cast<int64_t>(u));
    }
    case Ordered::value_t::number_float: return Json(n.get<double>());
    case Ordered::value_t::string: return Json(n.get<std::string>());
    case Ordered::value_t::array: {
        Json a = Json::Array();
        for (const auto& item : n) a.Push(FromNlohmann(item));
        return a;
    }
    case Ordered::value_t::object: {
        Json o = Json::Object();
        for (const auto& [key, value] : n.items()) o[key] = FromNlohmann(value);
        return o;
    }
    }
    return Json();
}

bool Json::Parse(const std::string& text, Json& out) {
    // Cleared first, so a failed parse leaves null and no earlier content.
    out = Json();
    // The false turns exceptions off: malformed text gives a discarded value, tested next.
    Ordered tree = Ordered::parse(text, nullptr, false);
    if (tree.is_discarded()) return false;
    out = FromNlohmann(tree);
    return true;
}

} // namespace engine
