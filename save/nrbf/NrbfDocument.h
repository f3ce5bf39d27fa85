#pragma once
#include "save/nrbf/NrbfTypes.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The object model of one decoded stream: every object the stream defines,
// by its object id, and the class descriptions they use. References between
// objects stay ids; ClassView resolves them and checks their kinds.
namespace nrbf {

struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::None;
    // Primitive: integers sign- or zero-extended, Single and Double as their
    // IEEE bits, Char as its UTF-16 unit, Boolean as 0 or 1.
    uint64_t bits = 0;
    // Reference: the id of the object referred to.
    int32_t ref = 0;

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

struct ClassInfo {
    std::string name;
    int32_t libraryId = 0; // 0 for system classes
    bool hasTypes = false;
    std::vector<std::string> memberNames;
    // With hasTypes: per member its kind and, for Primitive and
    // PrimitiveArray members, the primitive kind.
    std::vector<BinaryType> memberTypes;
    std::vector<PrimitiveType> memberPrimitives;
};

struct Object {
    enum class Kind : uint8_t { Class, String, PrimitiveArray, ValueArray };
    Kind kind = Kind::Class;
    size_t classIndex = 0;      // Class: index into Document::classes
    std::vector<Value> values;  // Class: members in class order; ValueArray: elements
    PrimitiveType elementType = PrimitiveType::None; // PrimitiveArray
    std::vector<uint64_t> raw;  // PrimitiveArray: elements, encoded as Value::bits
    std::string text;           // String (UTF-8)
};

struct Document {
    int32_t rootId = 0;
    std::vector<ClassInfo> classes;
    std::unordered_map<int32_t, Object> objects;
    std::unordered_map<int32_t, std::string> libraries;

    const Object* Find(int32_t id) const;
    // The root object when it is a class instance, else nullptr.
    const Object* Root() const;
};

// Typed access to the members of one class instance, by member name. Each
// Read... leaves `out` unchanged and returns true when the class has no such
// member (so missing fields keep their defaults); it returns false when the
// member is there but holds another kind of value or a reference to nothing.
class ClassView {
public:
    ClassView(const Document& doc, const Object& object);

    const std::string& ClassName() const;
    bool Has(const char* name) const { return Member(name) != nullptr; }

    // The members as the class record lists them.
    size_t MemberCount() const;
    const std::string& MemberName(size_t i) const;
    // Whether the class record declares its members' types (then MemberType
    // and MemberPrimitive tell them; MemberPrimitive is None for members
    // that are neither primitives nor primitive arrays).
    bool HasMemberTypes() const;
    BinaryType MemberType(size_t i) const;
    PrimitiveType MemberPrimitive(size_t i) const;

    bool ReadInt32(const char* name, int32_t& out) const;
    bool ReadInt64(const char* name, int64_t& out) const;
    bool ReadBool(const char* name, bool& out) const;
    bool ReadSingle(const char* name, float& out) const;
    bool ReadChar(const char* name, char16_t& out) const;
    // A null string reads as "".
    bool ReadString(const char* name, std::string& out) const;
    // A null array reads as an empty one.
    bool ReadInt32Array(const char* name, std::vector<int32_t>& out) const;
    bool ReadBoolArray(const char* name, std::vector<bool>& out) const;
    bool ReadCharArray(const char* name, std::vector<char16_t>& out) const;
    // Null elements read as "".
    bool ReadStringArray(const char* name, std::vector<std::string>& out) const;

private:
    const Value* Member(const char* name) const;
    const Value* PrimitiveMember(const char* name, PrimitiveType t, bool& ok) const;
    const Object* PrimitiveArray(const char* name, PrimitiveType t, bool& ok, bool& isNull) const;

    const Document& mDoc;
    const Object& mObject;
};

} // namespace nrbf
