// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <cstdint>

// The binary object serialization format of the save files: the record kinds,
// member kinds and primitive kinds of the published format, by their numbers
// in the stream, and the limits the reader holds every file to.
namespace nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a member's type is described in a class record.
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0, // not a primitive (used inside this codec only)
    Boolean = 1,
    Byte = 2,
    Char = 3, // one UTF-16 unit, stored as its UTF-8 encoding
    Decimal = 5, // stored as a length-prefixed string
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// A primitive kind that may stand as a member's or an array element's type.
inline bool IsValuePrimitive(uint8_t t) {
    return t >= 1 && t <= 16 && t != 4;
}

// Limits for hostile input. Save files are a few kilobytes; anything beyond
// these is damage, not data.
struct Limits {
    // Largest stream the reader accepts at all.
    static constexpr size_t MAX_STREAM_BYTES = 4u << 20;
    // Objects (classes, arrays, strings) in one stream.
    static constexpr size_t MAX_OBJECTS = 1u << 16;
    // Values kept over the whole stream: members plus array elements.
    static constexpr size_t MAX_TOTAL_VALUES = 1u << 20;
    // Members of one class.
    static constexpr size_t MAX_MEMBERS = 4096;
    // Rank of a multi-dimensional array.
    static constexpr int MAX_RANK = 8;
    // Class records and arrays written inside one another.
    static constexpr int MAX_DEPTH = 32;
};

} // namespace nrbf
