// SPDX-License-Identifier: MIT
#pragma once
#include "save/nrbf/NrbfTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The object model of one decoded stream: every object the stream defines,
// by its object id, and the class descriptions they use. References between
// objects stay ids; ClassView resolves them and checks their kinds.
//
// The model is flat: the document keeps its own copy of the stream's bytes,
// texts and primitive arrays are ranges of those bytes (checked once when
// read, converted when asked for), and the members of every class and the
// elements of every array of values sit in one table each. Reading a second
// stream into the same document reuses its storage.
namespace nrbf {

// A range of the document's bytes.
struct Span {
    uint32_t offset = 0;
    uint32_t length = 0;
};

struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    // Primitive: integers sign- or zero-extended, Single and Double as their
    // IEEE bits, Char as its UTF-16 unit, Boolean as 0 or 1.
    uint64_t bits = 0;
    // Reference: the id of the object referred to.
    int32_t ref = 0;
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::None;

    static Value Primitive(PrimitiveType t, uint64_t b) {
        Value v;
        v.kind = Kind::Primitive;
        v.type = t;
        v.bits = b;
        return v;
    }
    static Value Reference(int32_t id) {
        Value v;
        v.kind = Kind::Reference;
        v.ref = id;
        return v;
    }
};

struct MemberInfo {
    Span name;
    // Known when the class record declares its members' types; the
    // primitive kind only for Primitive and PrimitiveArray members.
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
};

struct ClassInfo {
    Span name;
    int32_t libraryId = 0; // 0 for system classes
    bool hasTypes = false;
    uint32_t firstMember = 0; // into Document::members
    uint32_t memberCount = 0;
};

struct Object {
    enum class Kind : uint8_t { Class, String, PrimitiveArray, ValueArray };
    Kind kind = Kind::Class;
    PrimitiveType elementType = PrimitiveType::None; // PrimitiveArray
    uint32_t classIndex = 0; // Class: index into Document::classes
    // Class: members in class order; ValueArray: elements (Document::values).
    uint32_t firstValue = 0;
    uint32_t valueCount = 0;
    // String: its UTF-8 bytes; PrimitiveArray: its elements as stored.
    Span data;
    // PrimitiveArray: its length (in UTF-16 units for Char).
    uint32_t length = 0;
};

// Object and library ids to their places in the document: ids 1 .. a bound
// in a table, the rest (negative or large) in a map.
class IdIndex {
public:
    static constexpr uint32_t NONE = UINT32_MAX;
    // False when the id has a place already.
    bool Insert(int32_t id, uint32_t place);
    uint32_t Find(int32_t id) const {
        if (id >= 1 && id < DENSE_LIMIT) {
            const size_t at = static_cast<size_t>(id);
            return at < mDense.size() ? mDense[at] : NONE;
        }
        return FindSparse(id);
    }
    size_t Size() const { return mCount; }
    void Clear();

private:
    static constexpr int32_t DENSE_LIMIT = 1 << 16;
    uint32_t FindSparse(int32_t id) const;
    std::vector<uint32_t> mDense; // by id; NONE where unused
    std::unordered_map<int32_t, uint32_t> mSparse;
    size_t mCount = 0;
};

struct Document {
    int32_t rootId = 0;
    std::vector<uint8_t> bytes; // the stream read
    std::vector<ClassInfo> classes;
    std::vector<MemberInfo> members;
    std::vector<Object> objects;
    std::vector<Value> values;
    IdIndex objectIds;
    IdIndex libraryIds;

    const Object* Find(int32_t id) const {
        const uint32_t at = objectIds.Find(id);
        return at == IdIndex::NONE ? nullptr : &objects[at];
    }
    // The root object when it is a class instance, else nullptr.
    const Object* Root() const;
    std::string_view Text(Span s) const {
        return {reinterpret_cast<const char*>(bytes.data()) + s.offset, s.length};
    }
    const uint8_t* Bytes(Span s) const { return bytes.data() + s.offset; }

    // Empties the document, keeping its storage for the next stream (but
    // not the storage of an unusually large one).
    void Clear();
};

// Typed access to the members of one class instance, by member name or by
// position. Each Read... leaves `out` unchanged and returns true when the
// class has no such member (so missing fields keep their defaults); it
// returns false when the member is there but holds another kind of value or
// a reference to nothing.
class ClassView {
public:
    ClassView(const Document& doc, const Object& object);

    std::string_view ClassName() const;
    bool Has(const char* name) const { return Member(name) != nullptr; }

    // The members as the class record lists them.
    size_t MemberCount() const { return mCount; }
    std::string_view MemberName(size_t i) const { return mDoc.Text(mMembers[i].name); }
    // Whether the class record declares its members' types (then MemberType
    // and MemberPrimitive tell them; MemberPrimitive is None for members
    // that are neither primitives nor primitive arrays).
    bool HasMemberTypes() const { return mHasTypes; }
    BinaryType MemberType(size_t i) const { return mMembers[i].type; }
    PrimitiveType MemberPrimitive(size_t i) const { return mMembers[i].primitive; }

    bool ReadInt32(const char* name, int32_t& out) const { return ReadInt32(Member(name), out); }
    bool ReadInt64(const char* name, int64_t& out) const { return ReadInt64(Member(name), out); }
    bool ReadBool(const char* name, bool& out) const { return ReadBool(Member(name), out); }
    bool ReadSingle(const char* name, float& out) const { return ReadSingle(Member(name), out); }
    bool ReadChar(const char* name, char16_t& out) const { return ReadChar(Member(name), out); }
    // A null string reads as "".
    bool ReadString(const char* name, std::string& out) const { return ReadString(Member(name), out); }
    // A null array reads as an empty one.
    bool ReadInt32Array(const char* name, std::vector<int32_t>& out) const { return ReadInt32Array(Member(name), out); }
    bool ReadBoolArray(const char* name, std::vector<bool>& out) const { return ReadBoolArray(Member(name), out); }
    bool ReadCharArray(const char* name, std::vector<char16_t>& out) const { return ReadCharArray(Member(name), out); }
    // Null elements read as "".
    bool ReadStringArray(const char* name, std::vector<std::string>& out) const {
        return ReadStringArray(Member(name), out);
    }

    // The same by position, 0 <= i < MemberCount().
    bool ReadInt32At(size_t i, int32_t& out) const { return ReadInt32(At(i), out); }
    bool ReadInt64At(size_t i, int64_t& out) const { return ReadInt64(At(i), out); }
    bool ReadBoolAt(size_t i, bool& out) const { return ReadBool(At(i), out); }
    bool ReadStringAt(size_t i, std::string& out) const { return ReadString(At(i), out); }
    bool ReadInt32ArrayAt(size_t i, std::vector<int32_t>& out) const { return ReadInt32Array(At(i), out); }
    bool ReadBoolArrayAt(size_t i, std::vector<bool>& out) const { return ReadBoolArray(At(i), out); }
    bool ReadCharArrayAt(size_t i, std::vector<char16_t>& out) const { return ReadCharArray(At(i), out); }
    bool ReadStringArrayAt(size_t i, std::vector<std::string>& out) const { return ReadStringArray(At(i), out); }

private:
    const Value* Member(const char* name) const;
    const Value* At(size_t i) const { return &mValues[i]; }
    const Value* PrimitiveMember(const Value* v, PrimitiveType t, bool& ok) const;
    const Object* PrimitiveArray(const Value* v, PrimitiveType t, bool& ok, bool& isNull) const;

    bool ReadInt32(const Value* v, int32_t& out) const;
    bool ReadInt64(const Value* v, int64_t& out) const;
    bool ReadBool(const Value* v, bool& out) const;
    bool ReadSingle(const Value* v, float& out) const;
    bool ReadChar(const Value* v, char16_t& out) const;
    bool ReadString(const Value* v, std::string& out) const;
    bool ReadInt32Array(const Value* v, std::vector<int32_t>& out) const;
    bool ReadBoolArray(const Value* v, std::vector<bool>& out) const;
    bool ReadCharArray(const Value* v, std::vector<char16_t>& out) const;
    bool ReadStringArray(const Value* v, std::vector<std::string>& out) const;

    const Document& mDoc;
    const Object& mObject;
    const MemberInfo* mMembers;
    const Value* mValues;
    size_t mCount;
    bool mHasTypes;
};

} // namespace nrbf
