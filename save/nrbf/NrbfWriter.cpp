#include "save/nrbf/NrbfWriter.h"

#include "save/nrbf/NrbfUtf8.h"

#include <cstring>
#include <map>

namespace nrbf {
namespace {

constexpr int32_t ROOT_ID = 1;
constexpr int32_t LIBRARY_ID = 2;

class ByteSink {
public:
    std::vector<uint8_t> bytes;

    void U8(uint8_t v) { bytes.push_back(v); }
    void Raw(uint64_t v, size_t n) {
        for (size_t i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { Raw(static_cast<uint32_t>(v), 4); }
    void Record(RecordType t) { U8(static_cast<uint8_t>(t)); }
    void LengthPrefixedString(const std::string& s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            if (n) b |= 0x80;
            U8(b);
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
};

// Object ids and the string table shared by the whole stream.
class IdState {
public:
    int32_t NextId() { return mNext++; }
    // Writes a string value: a reference when the same text was written before.
    void WriteString(ByteSink& out, const std::string& s) {
        auto it = mStrings.find(s);
        if (it != mStrings.end()) {
            out.Record(RecordType::MemberReference);
            out.I32(it->second);
            return;
        }
        int32_t id = NextId();
        mStrings.emplace(s, id);
        out.Record(RecordType::BinaryObjectString);
        out.I32(id);
        out.LengthPrefixedString(s);
    }

private:
    int32_t mNext = LIBRARY_ID + 1;
    std::map<std::string, int32_t> mStrings;
};

} // namespace

ClassWriter::ClassWriter(std::string className, std::string libraryName)
    : mClassName(std::move(className)), mLibraryName(std::move(libraryName)) {}

void ClassWriter::AddInt32(const char* name, int32_t v) {
    mMembers.push_back({name, BinaryType::Primitive, PrimitiveType::Int32, static_cast<uint64_t>(static_cast<uint32_t>(v))});
}
void ClassWriter::AddInt64(const char* name, int64_t v) {
    mMembers.push_back({name, BinaryType::Primitive, PrimitiveType::Int64, static_cast<uint64_t>(v)});
}
void ClassWriter::AddBool(const char* name, bool v) {
    mMembers.push_back({name, BinaryType::Primitive, PrimitiveType::Boolean, static_cast<uint64_t>(v ? 1 : 0)});
}
void ClassWriter::AddSingle(const char* name, float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    mMembers.push_back({name, BinaryType::Primitive, PrimitiveType::Single, static_cast<uint64_t>(b)});
}
void ClassWriter::AddChar(const char* name, char16_t v) {
    mMembers.push_back({name, BinaryType::Primitive, PrimitiveType::Char, static_cast<uint64_t>(v)});
}
void ClassWriter::AddString(const char* name, const std::string& v) {
    mMembers.push_back({name, BinaryType::String, PrimitiveType::None, v});
}
void ClassWriter::AddInt32Array(const char* name, const std::vector<int32_t>& v) {
    mMembers.push_back({name, BinaryType::PrimitiveArray, PrimitiveType::Int32, v});
}
void ClassWriter::AddBoolArray(const char* name, const std::vector<bool>& v) {
    mMembers.push_back({name, BinaryType::PrimitiveArray, PrimitiveType::Boolean, v});
}
void ClassWriter::AddCharArray(const char* name, const std::vector<char16_t>& v) {
    mMembers.push_back({name, BinaryType::PrimitiveArray, PrimitiveType::Char, v});
}
void ClassWriter::AddStringArray(const char* name, const std::vector<std::string>& v) {
    mMembers.push_back({name, BinaryType::StringArray, PrimitiveType::None, v});
}

std::vector<uint8_t> ClassWriter::Finish() const {
    ByteSink out;
    out.bytes.reserve(256);
    // Stream header.
    out.Record(RecordType::SerializedStreamHeader);
    out.I32(ROOT_ID);
    out.I32(-1);
    out.I32(1);
    out.I32(0);
    // Library.
    out.Record(RecordType::BinaryLibrary);
    out.I32(LIBRARY_ID);
    out.LengthPrefixedString(mLibraryName);
    // Class with members and types.
    out.Record(RecordType::ClassWithMembersAndTypes);
    out.I32(ROOT_ID);
    out.LengthPrefixedString(mClassName);
    out.I32(static_cast<int32_t>(mMembers.size()));
    for (const Member& m : mMembers) out.LengthPrefixedString(m.name);
    for (const Member& m : mMembers) out.U8(static_cast<uint8_t>(m.type));
    for (const Member& m : mMembers) {
        if (m.type == BinaryType::Primitive || m.type == BinaryType::PrimitiveArray)
            out.U8(static_cast<uint8_t>(m.primitive));
    }
    out.I32(LIBRARY_ID);

    // Member values; arrays are deferred behind references.
    IdState ids;
    std::vector<std::pair<const Member*, int32_t>> deferred;
    auto isEmptyArray = [](const Payload& p) {
        return std::visit(
            [](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, uint64_t> || std::is_same_v<T, std::string>) return false;
                else return v.empty();
            },
            p);
    };
    for (const Member& m : mMembers) {
        switch (m.type) {
        case BinaryType::Primitive:
            if (m.primitive == PrimitiveType::Char) {
                char16_t c = static_cast<char16_t>(std::get<uint64_t>(m.payload));
                EncodeUtf16AsUtf8(&c, 1, out.bytes);
            } else {
                size_t n = m.primitive == PrimitiveType::Boolean ? 1
                           : m.primitive == PrimitiveType::Int64 ? 8
                                                                  : 4;
                out.Raw(std::get<uint64_t>(m.payload), n);
            }
            break;
        case BinaryType::String: ids.WriteString(out, std::get<std::string>(m.payload)); break;
        default:
            if (isEmptyArray(m.payload)) {
                out.Record(RecordType::ObjectNull);
            } else {
                int32_t id = ids.NextId();
                out.Record(RecordType::MemberReference);
                out.I32(id);
                deferred.emplace_back(&m, id);
            }
            break;
        }
    }

    for (const auto& [m, id] : deferred) {
        if (m->type == BinaryType::StringArray) {
            const auto& v = std::get<std::vector<std::string>>(m->payload);
            out.Record(RecordType::ArraySingleString);
            out.I32(id);
            out.I32(static_cast<int32_t>(v.size()));
            for (const std::string& s : v) ids.WriteString(out, s);
            continue;
        }
        out.Record(RecordType::ArraySinglePrimitive);
        out.I32(id);
        if (m->primitive == PrimitiveType::Int32) {
            const auto& v = std::get<std::vector<int32_t>>(m->payload);
            out.I32(static_cast<int32_t>(v.size()));
            out.U8(static_cast<uint8_t>(PrimitiveType::Int32));
            for (int32_t x : v) out.I32(x);
        } else if (m->primitive == PrimitiveType::Boolean) {
            const auto& v = std::get<std::vector<bool>>(m->payload);
            out.I32(static_cast<int32_t>(v.size()));
            out.U8(static_cast<uint8_t>(PrimitiveType::Boolean));
            for (bool x : v) out.U8(x ? 1 : 0);
        } else {
            const auto& v = std::get<std::vector<char16_t>>(m->payload);
            out.I32(static_cast<int32_t>(v.size()));
            out.U8(static_cast<uint8_t>(PrimitiveType::Char));
            EncodeUtf16AsUtf8(v.data(), v.size(), out.bytes);
        }
    }
    out.Record(RecordType::MessageEnd);
    return std::move(out.bytes);
}

} // namespace nrbf
