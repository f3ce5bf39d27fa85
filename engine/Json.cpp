#include "engine/Json.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

Json& Json::operator[](const std::string& key) {
    if (mKind == Kind::Null) mKind = Kind::Object;
    for (auto& item : mItems)
        if (item.first == key) return item.second;
    mItems.emplace_back(key, Json());
    return mItems.back().second;
}

const Json* Json::Find(const std::string& key) const {
    if (mKind != Kind::Object) return nullptr;
    for (const auto& item : mItems)
        if (item.first == key) return &item.second;
    return nullptr;
}

Json& Json::Push(Json value) {
    if (mKind == Kind::Null) mKind = Kind::Array;
    mItems.emplace_back(std::string(), std::move(value));
    return mItems.back().second;
}

size_t Json::Size() const { return mItems.size(); }

static void Escape(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void Json::DumpTo(std::string& out, int indent, int depth) const {
    auto newline = [&](int d) {
        if (indent <= 0) return;
        out += '\n';
        out.append(static_cast<size_t>(indent * d), ' ');
    };
    switch (mKind) {
    case Kind::Null: out += "null"; break;
    case Kind::Bool: out += mBool ? "true" : "false"; break;
    case Kind::Int: out += std::to_string(mInt); break;
    case Kind::Float: {
        if (!std::isfinite(mFloat)) { out += "null"; break; }
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.9g", mFloat);
        out += buf;
        break;
    }
    case Kind::String: Escape(out, mString); break;
    case Kind::Array:
    case Kind::Object: {
        bool obj = mKind == Kind::Object;
        out += obj ? '{' : '[';
        bool first = true;
        for (const auto& item : mItems) {
            if (!first) out += ',';
            first = false;
            newline(depth + 1);
            if (obj) {
                Escape(out, item.first);
                out += indent > 0 ? ": " : ":";
            }
            item.second.DumpTo(out, indent, depth + 1);
        }
        if (!mItems.empty()) newline(depth);
        out += obj ? '}' : ']';
        break;
    }
    }
}

std::string Json::Dump(int indent) const {
    std::string out;
    DumpTo(out, indent, 0);
    return out;
}

namespace {
struct Parser {
    const std::string& s;
    size_t i = 0;
    int depth = 0;
    void Skip() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t')) ++i;
    }
    bool Lit(const char* w) {
        size_t n = std::char_traits<char>::length(w);
        if (s.compare(i, n, w) != 0) return false;
        i += n;
        return true;
    }
    bool Str(std::string& out) {
        if (i >= s.size() || s[i] != '"') return false;
        ++i;
        while (i < s.size() && s[i] != '"') {
            char c = s[i++];
            if (c == '\\') {
                if (i >= s.size()) return false;
                char e = s[i++];
                switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    if (i + 4 > s.size()) return false;
                    unsigned cp = static_cast<unsigned>(std::strtoul(s.substr(i, 4).c_str(), nullptr, 16));
                    i += 4;
                    if (cp < 0x80) out += static_cast<char>(cp);
                    else if (cp < 0x800) {
                        out += static_cast<char>(0xC0 | (cp >> 6));
                        out += static_cast<char>(0x80 | (cp & 0x3F));
                    } else {
                        out += static_cast<char>(0xE0 | (cp >> 12));
                        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                        out += static_cast<char>(0x80 | (cp & 0x3F));
                    }
                    break;
                }
                default: out += e;
                }
            } else {
                out += c;
            }
        }
        if (i >= s.size()) return false;
        ++i;
        return true;
    }
    bool Value(Json& out) {
        if (++depth > 64) return false;
        Skip();
        if (i >= s.size()) return false;
        char c = s[i];
        bool ok = true;
        if (c == '{') {
            ++i;
            out = Json::Object();
            Skip();
            if (i < s.size() && s[i] == '}') { ++i; }
            else {
                while (true) {
                    Skip();
                    std::string key;
                    if (!Str(key)) { ok = false; break; }
                    Skip();
                    if (i >= s.size() || s[i] != ':') { ok = false; break; }
                    ++i;
                    Json v;
                    if (!Value(v)) { ok = false; break; }
                    out[key] = std::move(v);
                    Skip();
                    if (i < s.size() && s[i] == ',') { ++i; continue; }
                    if (i < s.size() && s[i] == '}') { ++i; break; }
                    ok = false;
                    break;
                }
            }
        } else if (c == '[') {
            ++i;
            out = Json::Array();
            Skip();
            if (i < s.size() && s[i] == ']') { ++i; }
            else {
                while (true) {
                    Json v;
                    if (!Value(v)) { ok = false; break; }
                    out.Push(std::move(v));
                    Skip();
                    if (i < s.size() && s[i] == ',') { ++i; continue; }
                    if (i < s.size() && s[i] == ']') { ++i; break; }
                    ok = false;
                    break;
                }
            }
        } else if (c == '"') {
            std::string str;
            ok = Str(str);
            out = Json(std::move(str));
        } else if (Lit("true")) out = Json(true);
        else if (Lit("false")) out = Json(false);
        else if (Lit("null")) out = Json();
        else {
            size_t start = i;
            bool isFloat = false;
            while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '-' ||
                                    s[i] == '+' || s[i] == '.' || s[i] == 'e' || s[i] == 'E')) {
                if (s[i] == '.' || s[i] == 'e' || s[i] == 'E') isFloat = true;
                ++i;
            }
            if (start == i) ok = false;
            else {
                std::string num = s.substr(start, i - start);
                if (isFloat) out = Json(std::strtod(num.c_str(), nullptr));
                else out = Json(static_cast<int64_t>(std::strtoll(num.c_str(), nullptr, 10)));
            }
        }
        --depth;
        return ok;
    }
};
} // namespace

bool Json::Parse(const std::string& text, Json& out) {
    Parser p{text};
    out = Json();
    if (!p.Value(out)) { out = Json(); return false; }
    p.Skip();
    if (p.i != text.size()) { out = Json(); return false; }
    return true;
}

} // namespace engine
