#include "save/nrbf/NrbfReader.h"

#include "save/nrbf/NrbfUtf8.h"

#include <cstring>

namespace nrbf {
namespace {

class StreamParser {
public:
    StreamParser(const uint8_t* data, size_t size, Document& doc, std::string& error)
        : mData(data), mSize(size), mDoc(doc), mError(error) {}

    bool ParseStream();

private:
    // --- bytes -----------------------------------------------------------
    size_t Left() const { return mSize - mPos; }
    bool Fail(const std::string& what) {
        if (mError.empty()) mError = what + " at byte " + std::to_string(mPos);
        return false;
    }
    bool U8(uint8_t& v) {
        if (Left() < 1) return Fail("unexpected end of data");
        v = mData[mPos++];
        return true;
    }
    bool Raw(size_t n, uint64_t& v) {
        if (Left() < n) return Fail("unexpected end of data");
        v = 0;
        for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(mData[mPos + i]) << (8 * i);
        mPos += n;
        return true;
    }
    bool I32(int32_t& v) {
        uint64_t r = 0;
        if (!Raw(4, r)) return false;
        v = static_cast<int32_t>(static_cast<uint32_t>(r));
        return true;
    }
    bool Count(int32_t& v, const char* what) {
        if (!I32(v)) return false;
        if (v < 0) return Fail(std::string("negative ") + what);
        return true;
    }
    bool LengthPrefixedString(std::string& out);

    // --- model -----------------------------------------------------------
    bool UseValues(size_t n) {
        if (n > Limits::MAX_TOTAL_VALUES - mValues) return Fail("too many values");
        mValues += n;
        return true;
    }
    Object* NewObject(int32_t id);
    bool ReadPrimitive(PrimitiveType t, uint64_t& bits);
    static size_t MinPrimitiveBytes(PrimitiveType t);

    // --- records ---------------------------------------------------------
    // Reads the record whose type byte was just read, where a value (member
    // or array element) stands. nullRun, when given, accepts runs of nulls.
    bool ReadValueRecord(uint8_t type, Value& out, int32_t* nullRun, int depth);
    bool ReadNextValue(Value& out, int32_t* nullRun, int depth) {
        uint8_t type = 0;
        return U8(type) && ReadValueRecord(type, out, nullRun, depth);
    }
    bool ReadLibrary();
    bool ReadClassInfo(ClassInfo& ci, int32_t& objectId);
    bool ReadMemberTypeInfo(ClassInfo& ci);
    bool ReadClass(RecordType type, int32_t& id, int depth);
    bool ReadMembers(int32_t id, size_t classIndex, int depth);
    bool ReadPrimitiveElements(int32_t id, PrimitiveType t, size_t length);
    bool ReadValueElements(int32_t id, size_t length, int depth);
    bool ReadArraySinglePrimitive(int32_t& id);
    bool ReadArraySingleValues(int32_t& id, int depth);
    bool ReadBinaryArray(int32_t& id, int depth);
    bool CheckReferences();

    const uint8_t* mData;
    size_t mSize;
    size_t mPos = 0;
    size_t mValues = 0;
    Document& mDoc;
    std::string& mError;
    std::unordered_map<int32_t, size_t> mClassByObjectId;
};

bool StreamParser::LengthPrefixedString(std::string& out) {
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        uint8_t b = 0;
        if (!U8(b)) return false;
        if (i == 4 && (b & 0xF8) != 0) return Fail("string length out of range");
        length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) break;
        if (i == 4) return Fail("string length out of range");
    }
    if (length > Left()) return Fail("string longer than the data");
    if (!IsValidUtf8(mData + mPos, length)) return Fail("string is not UTF-8");
    out.assign(reinterpret_cast<const char*>(mData + mPos), length);
    mPos += length;
    return true;
}

Object* StreamParser::NewObject(int32_t id) {
    if (id == 0) {
        Fail("object id 0");
        return nullptr;
    }
    if (mDoc.objects.size() >= Limits::MAX_OBJECTS) {
        Fail("too many objects");
        return nullptr;
    }
    auto [it, inserted] = mDoc.objects.try_emplace(id);
    if (!inserted) {
        Fail("object id " + std::to_string(id) + " defined twice");
        return nullptr;
    }
    return &it->second;
}

size_t StreamParser::MinPrimitiveBytes(PrimitiveType t) {
    switch (t) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    default: return 1;
    }
}

bool StreamParser::ReadPrimitive(PrimitiveType t, uint64_t& bits) {
    switch (t) {
    case PrimitiveType::Boolean: {
        uint8_t b = 0;
        if (!U8(b)) return false;
        bits = b != 0;
        return true;
    }
    case PrimitiveType::Byte: return Raw(1, bits);
    case PrimitiveType::SByte:
        if (!Raw(1, bits)) return false;
        bits = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(bits)));
        return true;
    case PrimitiveType::Int16:
        if (!Raw(2, bits)) return false;
        bits = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int16_t>(bits)));
        return true;
    case PrimitiveType::Int32:
        if (!Raw(4, bits)) return false;
        bits = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(bits)));
        return true;
    case PrimitiveType::UInt16: return Raw(2, bits);
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return Raw(4, bits);
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return Raw(8, bits);
    case PrimitiveType::Char: {
        char16_t units[2];
        int count = 0;
        size_t used = DecodeUtf8Char(mData + mPos, Left(), units, count);
        if (used == 0) return Fail("malformed char");
        if (count != 1) return Fail("char outside one UTF-16 unit");
        mPos += used;
        bits = units[0];
        return true;
    }
    case PrimitiveType::Decimal: {
        std::string text; // kept only as far as needed to skip it
        bits = 0;
        return LengthPrefixedString(text);
    }
    default: return Fail("unknown primitive type " + std::to_string(static_cast<int>(t)));
    }
}

bool StreamParser::ReadLibrary() {
    int32_t id = 0;
    std::string name;
    if (!I32(id) || !LengthPrefixedString(name)) return false;
    if (id == 0) return Fail("library id 0");
    if (mDoc.libraries.size() >= Limits::MAX_OBJECTS) return Fail("too many libraries");
    if (!mDoc.libraries.try_emplace(id, std::move(name)).second) return Fail("library defined twice");
    return true;
}

bool StreamParser::ReadClassInfo(ClassInfo& ci, int32_t& objectId) {
    int32_t count = 0;
    if (!I32(objectId) || !LengthPrefixedString(ci.name) || !Count(count, "member count")) return false;
    if (static_cast<size_t>(count) > Limits::MAX_MEMBERS || static_cast<size_t>(count) > Left())
        return Fail("member count out of range");
    if (!UseValues(static_cast<size_t>(count))) return false;
    ci.memberNames.resize(static_cast<size_t>(count));
    for (auto& n : ci.memberNames) {
        if (!LengthPrefixedString(n)) return false;
    }
    return true;
}

bool StreamParser::ReadMemberTypeInfo(ClassInfo& ci) {
    size_t n = ci.memberNames.size();
    ci.hasTypes = true;
    ci.memberTypes.resize(n);
    ci.memberPrimitives.assign(n, PrimitiveType::None);
    for (size_t i = 0; i < n; ++i) {
        uint8_t t = 0;
        if (!U8(t)) return false;
        if (t > static_cast<uint8_t>(BinaryType::PrimitiveArray)) return Fail("unknown member type");
        ci.memberTypes[i] = static_cast<BinaryType>(t);
    }
    for (size_t i = 0; i < n; ++i) {
        switch (ci.memberTypes[i]) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            uint8_t p = 0;
            if (!U8(p)) return false;
            if (!IsValuePrimitive(p)) return Fail("bad primitive type of a member");
            ci.memberPrimitives[i] = static_cast<PrimitiveType>(p);
            break;
        }
        case BinaryType::SystemClass: {
            std::string typeName;
            if (!LengthPrefixedString(typeName)) return false;
            break;
        }
        case BinaryType::Class: {
            std::string typeName;
            int32_t lib = 0;
            if (!LengthPrefixedString(typeName) || !I32(lib)) return false;
            break;
        }
        default: break;
        }
    }
    return true;
}

bool StreamParser::ReadClass(RecordType type, int32_t& id, int depth) {
    size_t classIndex;
    if (type == RecordType::ClassWithId) {
        int32_t metadataId = 0;
        if (!I32(id) || !I32(metadataId)) return false;
        auto it = mClassByObjectId.find(metadataId);
        if (it == mClassByObjectId.end()) return Fail("class by id refers to no earlier class");
        classIndex = it->second;
    } else {
        ClassInfo ci;
        if (!ReadClassInfo(ci, id)) return false;
        bool typed = type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
        if (typed && !ReadMemberTypeInfo(ci)) return false;
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) {
            if (!I32(ci.libraryId)) return false;
            if (mDoc.libraries.find(ci.libraryId) == mDoc.libraries.end()) return Fail("class names an unknown library");
        }
        classIndex = mDoc.classes.size();
        mDoc.classes.push_back(std::move(ci));
    }
    Object* o = NewObject(id);
    if (!o) return false;
    o->kind = Object::Kind::Class;
    o->classIndex = classIndex;
    mClassByObjectId.emplace(id, classIndex);
    return ReadMembers(id, classIndex, depth);
}

bool StreamParser::ReadMembers(int32_t id, size_t classIndex, int depth) {
    // Values are gathered first: nested records add objects to the table.
    const size_t n = mDoc.classes[classIndex].memberNames.size();
    if (!UseValues(n)) return false;
    std::vector<Value> values(n);
    for (size_t i = 0; i < n; ++i) {
        const ClassInfo& ci = mDoc.classes[classIndex];
        if (ci.hasTypes && ci.memberTypes[i] == BinaryType::Primitive) {
            PrimitiveType t = ci.memberPrimitives[i];
            uint64_t bits = 0;
            if (!ReadPrimitive(t, bits)) return false;
            values[i] = Value::Primitive(t, bits);
        } else if (!ReadNextValue(values[i], nullptr, depth)) {
            return false;
        }
    }
    mDoc.objects[id].values = std::move(values);
    return true;
}

bool StreamParser::ReadPrimitiveElements(int32_t id, PrimitiveType t, size_t length) {
    if (!IsValuePrimitive(static_cast<uint8_t>(t))) return Fail("bad primitive type of an array");
    if (length > Left() / MinPrimitiveBytes(t)) return Fail("array longer than the data");
    if (!UseValues(length)) return false;
    std::vector<uint64_t> raw;
    raw.reserve(length);
    if (t == PrimitiveType::Char) {
        // The length counts UTF-16 units; a four-byte sequence gives two.
        while (raw.size() < length) {
            char16_t units[2];
            int count = 0;
            size_t used = DecodeUtf8Char(mData + mPos, Left(), units, count);
            if (used == 0) return Fail("malformed char in an array");
            if (raw.size() + static_cast<size_t>(count) > length) return Fail("char array overruns its length");
            mPos += used;
            for (int k = 0; k < count; ++k) raw.push_back(units[k]);
        }
    } else {
        for (size_t i = 0; i < length; ++i) {
            uint64_t bits = 0;
            if (!ReadPrimitive(t, bits)) return false;
            raw.push_back(bits);
        }
    }
    Object* o = NewObject(id);
    if (!o) return false;
    o->kind = Object::Kind::PrimitiveArray;
    o->elementType = t;
    o->raw = std::move(raw);
    return true;
}

bool StreamParser::ReadValueElements(int32_t id, size_t length, int depth) {
    if (!UseValues(length)) return false;
    Object* o = NewObject(id);
    if (!o) return false;
    o->kind = Object::Kind::ValueArray;
    std::vector<Value> values(length);
    size_t i = 0;
    while (i < length) {
        int32_t nulls = 0;
        if (!ReadNextValue(values[i], &nulls, depth)) return false;
        if (nulls > 0) {
            if (static_cast<size_t>(nulls) > length - i) return Fail("null run overruns the array");
            i += static_cast<size_t>(nulls); // the entries are already null
        } else {
            ++i;
        }
    }
    mDoc.objects[id].values = std::move(values);
    return true;
}

bool StreamParser::ReadArraySinglePrimitive(int32_t& id) {
    int32_t length = 0;
    uint8_t t = 0;
    if (!I32(id) || !Count(length, "array length") || !U8(t)) return false;
    return ReadPrimitiveElements(id, static_cast<PrimitiveType>(t), static_cast<size_t>(length));
}

bool StreamParser::ReadArraySingleValues(int32_t& id, int depth) {
    int32_t length = 0;
    if (!I32(id) || !Count(length, "array length")) return false;
    return ReadValueElements(id, static_cast<size_t>(length), depth);
}

bool StreamParser::ReadBinaryArray(int32_t& id, int depth) {
    uint8_t arrayType = 0;
    int32_t rank = 0;
    if (!I32(id) || !U8(arrayType) || !I32(rank)) return false;
    if (arrayType > static_cast<uint8_t>(BinaryArrayType::RectangularOffset)) return Fail("unknown array kind");
    if (rank < 1 || rank > Limits::MAX_RANK) return Fail("array rank out of range");
    size_t total = 1;
    for (int32_t r = 0; r < rank; ++r) {
        int32_t len = 0;
        if (!Count(len, "array length")) return false;
        if (len != 0 && total > Limits::MAX_TOTAL_VALUES / static_cast<size_t>(len)) return Fail("array too large");
        total *= static_cast<size_t>(len);
    }
    bool offsets = arrayType >= static_cast<uint8_t>(BinaryArrayType::SingleOffset);
    for (int32_t r = 0; offsets && r < rank; ++r) {
        int32_t lowerBound = 0;
        if (!I32(lowerBound)) return false;
    }
    uint8_t elemType = 0;
    if (!U8(elemType)) return false;
    if (elemType > static_cast<uint8_t>(BinaryType::PrimitiveArray)) return Fail("unknown element type");
    PrimitiveType prim = PrimitiveType::None;
    switch (static_cast<BinaryType>(elemType)) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: {
        uint8_t p = 0;
        if (!U8(p)) return false;
        if (!IsValuePrimitive(p)) return Fail("bad primitive type of an array");
        prim = static_cast<PrimitiveType>(p);
        break;
    }
    case BinaryType::SystemClass: {
        std::string typeName;
        if (!LengthPrefixedString(typeName)) return false;
        break;
    }
    case BinaryType::Class: {
        std::string typeName;
        int32_t lib = 0;
        if (!LengthPrefixedString(typeName) || !I32(lib)) return false;
        break;
    }
    default: break;
    }
    if (static_cast<BinaryType>(elemType) == BinaryType::Primitive) return ReadPrimitiveElements(id, prim, total);
    return ReadValueElements(id, total, depth);
}

bool StreamParser::ReadValueRecord(uint8_t type, Value& out, int32_t* nullRun, int depth) {
    // Libraries may be announced right before the record that needs them.
    while (type == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
        if (!ReadLibrary() || !U8(type)) return false;
    }
    if (depth >= Limits::MAX_DEPTH) return Fail("records nested too deeply");
    out = Value();
    int32_t id = 0;
    switch (static_cast<RecordType>(type)) {
    case RecordType::ObjectNull: return true;
    case RecordType::ObjectNullMultiple256:
    case RecordType::ObjectNullMultiple: {
        if (!nullRun) return Fail("null run outside an array");
        int32_t n = 0;
        if (type == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)) {
            uint8_t b = 0;
            if (!U8(b)) return false;
            n = b;
        } else if (!I32(n)) {
            return false;
        }
        if (n < 1) return Fail("empty null run");
        *nullRun = n;
        return true;
    }
    case RecordType::MemberReference: {
        if (!I32(id)) return false;
        if (id == 0) return Fail("reference to id 0");
        out = Value::Reference(id);
        return true;
    }
    case RecordType::MemberPrimitiveTyped: {
        uint8_t t = 0;
        uint64_t bits = 0;
        if (!U8(t)) return false;
        if (!IsValuePrimitive(t)) return Fail("bad primitive type of a typed value");
        if (!ReadPrimitive(static_cast<PrimitiveType>(t), bits)) return false;
        out = Value::Primitive(static_cast<PrimitiveType>(t), bits);
        return true;
    }
    case RecordType::BinaryObjectString: {
        std::string text;
        if (!I32(id) || !LengthPrefixedString(text)) return false;
        Object* o = NewObject(id);
        if (!o) return false;
        o->kind = Object::Kind::String;
        o->text = std::move(text);
        break;
    }
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
        if (!ReadClass(static_cast<RecordType>(type), id, depth + 1)) return false;
        break;
    case RecordType::ArraySinglePrimitive:
        if (!ReadArraySinglePrimitive(id)) return false;
        break;
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString:
        if (!ReadArraySingleValues(id, depth + 1)) return false;
        break;
    case RecordType::BinaryArray:
        if (!ReadBinaryArray(id, depth + 1)) return false;
        break;
    default: return Fail("unexpected record type " + std::to_string(type));
    }
    out = Value::Reference(id);
    return true;
}

bool StreamParser::CheckReferences() {
    for (const auto& [id, o] : mDoc.objects) {
        for (const Value& v : o.values) {
            if (v.kind == Value::Kind::Reference && mDoc.objects.find(v.ref) == mDoc.objects.end()) {
                mPos = mSize;
                return Fail("reference to missing object " + std::to_string(v.ref));
            }
        }
    }
    return true;
}

bool StreamParser::ParseStream() {
    if (mSize > Limits::MAX_STREAM_BYTES) return Fail("data too large");
    uint8_t type = 0;
    if (!U8(type)) return false;
    if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) return Fail("no stream header");
    int32_t headerId = 0, major = 0, minor = 0;
    if (!I32(mDoc.rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
    if (major != 1 || minor != 0) return Fail("unknown format version");
    for (;;) {
        if (!U8(type)) return false;
        if (type == static_cast<uint8_t>(RecordType::MessageEnd)) break;
        if (type == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
            if (!ReadLibrary()) return false;
            continue;
        }
        switch (static_cast<RecordType>(type)) {
        case RecordType::ObjectNull:
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
        case RecordType::MemberReference:
        case RecordType::MemberPrimitiveTyped: return Fail("value record outside an object");
        default: break;
        }
        Value ignored;
        if (!ReadValueRecord(type, ignored, nullptr, 0)) return false;
    }
    if (!CheckReferences()) return false;
    if (!mDoc.Root()) return Fail("the root object is not a class instance");
    return true;
}

} // namespace

bool Reader::Read(const uint8_t* data, size_t size, Document& out, std::string& error) {
    out = Document();
    error.clear();
    StreamParser parser(data, size, out, error);
    if (parser.ParseStream()) return true;
    out = Document();
    return false;
}

} // namespace nrbf
