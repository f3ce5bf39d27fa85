// SPDX-License-Identifier: MIT
#include "save/nrbf/NrbfReader.h"

#include "save/nrbf/NrbfUtf8.h"

#include <cstring>

namespace nrbf {
namespace {

// Whether all n bytes are below 0x80, as names and most texts are.
inline bool IsAscii(const uint8_t* p, size_t n) {
    // The value passed as word is overwritten; its type alone picks whether 8 or 4 bytes are
    // loaded. memcpy is used because p + at may not be aligned for such a word.
    auto load = [p](size_t at, auto word) {
        std::memcpy(&word, p + at, sizeof word);
        return static_cast<uint64_t>(word);
    };
    uint64_t bits = 0;
    if (n >= 8) {
        // Whole words, the last one overlapping the one before.
        for (size_t i = 0; i + 8 <= n; i += 8) bits |= load(i, uint64_t{});
        // Covers the tail without a byte loop. With n = 13 the loop loads bytes 0..7 and this load
        // takes 5..12. Bytes seen twice do no harm, since the words are only ORed together.
        bits |= load(n - 8, uint64_t{});
    } else if (n >= 4) {
        // For 4 to 7 bytes two overlapping loads are enough: with n = 6 they take bytes 0..3 and
        // 2..5.
        bits = load(0, uint32_t{}) | load(n - 4, uint32_t{});
    } else {
        for (size_t i = 0; i < n; ++i) bits |= p[i];
    }
    // The mask picks the top bit of each byte, so one byte of 0x80 or more anywhere leaves a bit
    // set, whatever the byte order of the machine. An empty range counts as ASCII.
    return (bits & 0x8080808080808080ull) == 0;
}

// Reads the stream once, front to back, and fills the document as it goes. ParseStream loops over
// the top-level records and hands them to ReadValueRecord; classes and arrays read their members
// and elements through ReadNextValue, which comes back to ReadValueRecord for nested records, with
// depth counting the levels. A nested object becomes an entry of its own in the objects table, and
// its parent keeps just a reference to its id. Methods return false once Fail has set the error,
// and callers must then stop, as the position and the tables may be half-way through a record.
class StreamParser {
public:
    StreamParser(const uint8_t* data, size_t size, Document& doc, std::string& error)
        : mData(data), mSize(size), mDoc(doc), mError(error) {}

    bool ParseStream();

private:
    // --- bytes -----------------------------------------------------------
    size_t Left() const { return mSize - mPos; }
    // Keeps the first message, so the error names the innermost cause and the position reached
    // there. The error string must be empty at the start, which Reader::Read sees to. Returning
    // false lets callers write "return Fail(...)".
    bool Fail(const std::string& what) {
        if (mError.empty()) mError = what + " at byte " + std::to_string(mPos);
        return false;
    }
    bool U8(uint8_t& v) {
        // Reads compare the wanted size with Left() instead of adding it to mPos, so a huge size
        // cannot wrap around. This relies on mPos never passing mSize.
        if (Left() < 1) return Fail("unexpected end of data");
        v = mData[mPos++];
        return true;
    }
    bool Raw(size_t n, uint64_t& v) {
        if (Left() < n) return Fail("unexpected end of data");
        v = 0;
        // Builds the number from its lowest byte up, independent of the machine's byte order: the
        // bytes 34 12 (hex) give 0x1234. n is at most 8, and the unused high bits stay zero.
        for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(mData[mPos + i]) << (8 * i);
        mPos += n;
        return true;
    }
    bool I32(int32_t& v) {
        if (Left() < 4) return Fail("unexpected end of data");
        const uint8_t* p = mData + mPos;
        // The top byte is made unsigned before the shift, because a byte of 0x80 or more shifted
        // by 24 would not fit an int. FF FF FF FF gives -1.
        v = static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
        mPos += 4;
        return true;
    }
    // For lengths and counts: after success v is 0 or more, so callers may cast it to size_t
    // without a negative number turning into a huge one.
    bool Count(int32_t& v, const char* what) {
        if (!I32(v)) return false;
        if (v < 0) return Fail(std::string("negative ") + what);
        return true;
    }
    bool LengthPrefixedString(Span& out);
    bool SkipLengthPrefixedString() {
        Span ignored;
        return LengthPrefixedString(ignored);
    }

    // --- model -----------------------------------------------------------
    bool UseValues(size_t n) {
        // One budget for the whole stream, charged for declared members, the member values of each
        // instance, and array elements, including those of primitive arrays that never enter the
        // values table. mValues never exceeds the limit, so the subtraction cannot wrap. Call this
        // before making room for n entries.
        if (n > Limits::MAX_TOTAL_VALUES - mValues) return Fail("too many values");
        mValues += n;
        return true;
    }
    // The place of a new object of that id, or NONE (after Fail).
    uint32_t NewObject(int32_t id);
    bool ReadPrimitive(PrimitiveType t, uint64_t& bits);
    static size_t MinPrimitiveBytes(PrimitiveType t);

    // --- records ---------------------------------------------------------
    // Reads the record whose type byte was just read, where a value (member
    // or array element) stands. nullRun, when given, accepts runs of nulls.
    bool ReadValueRecord(uint8_t type, Value& out, int32_t* nullRun, int depth);
    bool ReadNextValue(Value& out, int32_t* nullRun, int depth) {
        uint8_t type = 0;
        if (!U8(type)) return false;
        // The common values of arrays and members, read here directly.
        if (depth < Limits::MAX_DEPTH) {
            // These shortcuts must give the same results as the matching cases of ReadValueRecord.
            // The depth test above keeps them from accepting a value at a depth which that method
            // refuses.
            if (type == static_cast<uint8_t>(RecordType::MemberReference)) return ReadReference(out);
            if (type == static_cast<uint8_t>(RecordType::BinaryObjectString)) {
                int32_t id = 0;
                if (!ReadStringRecord(id)) return false;
                out = Value::Reference(id);
                return true;
            }
        }
        return ReadValueRecord(type, out, nullRun, depth);
    }
    bool ReadReference(Value& out) {
        int32_t id = 0;
        if (!I32(id)) return false;
        // NewObject refuses id 0, so such a reference could never be resolved. Other ids are not
        // looked up here, since the object may be defined later in the stream; CheckReferences
        // does that at the end.
        if (id == 0) return Fail("reference to id 0");
        out = Value::Reference(id);
        return true;
    }
    bool ReadStringRecord(int32_t& id) {
        Span text;
        if (!I32(id) || !LengthPrefixedString(text)) return false;
        const uint32_t place = NewObject(id);
        if (place == IdIndex::NONE) return false;
        mDoc.objects[place].kind = Object::Kind::String;
        mDoc.objects[place].data = text;
        return true;
    }
    bool ReadLibrary();
    bool ReadClassInfo(ClassInfo& ci, int32_t& objectId);
    bool ReadTypeName(BinaryType type);
    bool ReadMemberTypeInfo(ClassInfo& ci);
    bool ReadClass(RecordType type, int32_t& id, int depth);
    bool ReadMembers(uint32_t place, size_t classIndex, int depth);
    bool ReadPrimitiveElements(int32_t id, PrimitiveType t, size_t length);
    bool ReadValueElements(int32_t id, size_t length, int depth);
    // Room for n values in the document's table; returns the first.
    uint32_t TakeValues(size_t n) {
        // The new entries start as null values, which null runs rely on. Growing the table may
        // move it, so earlier addresses into it no longer hold. Callers charge UseValues first,
        // which keeps the index within the limit on values.
        const size_t first = mDoc.values.size();
        mDoc.values.resize(first + n);
        return static_cast<uint32_t>(first);
    }
    bool ReadArraySinglePrimitive(int32_t& id);
    bool ReadArraySingleValues(int32_t& id, int depth);
    bool ReadBinaryArray(int32_t& id, int depth);
    bool CheckReferences();

    // The bytes being read are the document's own copy, so an offset from mData is also a valid
    // Span offset for Document::Text and Document::Bytes later.
    const uint8_t* mData;
    size_t mSize;
    size_t mPos = 0;
    size_t mValues = 0;
    Document& mDoc;
    std::string& mError;
};

// The length comes in groups of seven bits, lowest first, with the top bit of a byte saying that
// another follows. AC 02 (hex) gives 0x2C + (2 << 7) = 300. The text itself is not copied; out is
// set to its range, and only on success.
bool StreamParser::LengthPrefixedString(Span& out) {
    uint32_t length = 0;
    if (Left() > 0 && mData[mPos] < 0x80) { // a length below 128, in one byte
        length = mData[mPos++];
    } else {
        for (int i = 0;; ++i) {
            uint8_t b = 0;
            if (!U8(b)) return false;
            // The fifth byte supplies bits 28 and up. Only its low three bits may be set, which
            // also rules out a sixth byte and keeps the length at or below 2^31 - 1.
            if (i == 4 && (b & 0xF8) != 0) return Fail("string length out of range");
            length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) break;
            if (i == 4) return Fail("string length out of range");
        }
    }
    // Must come before the text is looked at, since the checks below read length bytes from the
    // current position.
    if (length > Left()) return Fail("string longer than the data");
    // The quick ASCII test spares most texts the full UTF-8 check. Because both happen here, later
    // users of the Span can count on valid UTF-8.
    if (!IsAscii(mData + mPos, length) && !IsValidUtf8(mData + mPos, length)) return Fail("string is not UTF-8");
    // Offsets are stored in 32 bits, so Limits::MAX_STREAM_BYTES has to stay within that range.
    out.offset = static_cast<uint32_t>(mPos);
    out.length = length;
    mPos += length;
    return true;
}

uint32_t StreamParser::NewObject(int32_t id) {
    if (id == 0) {
        Fail("object id 0");
        return IdIndex::NONE;
    }
    if (mDoc.objects.size() >= Limits::MAX_OBJECTS) {
        Fail("too many objects");
        return IdIndex::NONE;
    }
    const uint32_t place = static_cast<uint32_t>(mDoc.objects.size());
    // The id is entered before the object is added, so a duplicate fails with the objects table
    // unchanged. The place is the table's current size, which is exactly where emplace_back puts
    // the new object.
    if (!mDoc.objectIds.Insert(id, place)) {
        Fail("object id " + std::to_string(id) + " defined twice");
        return IdIndex::NONE;
    }
    // May move the whole table, so an Object reference or pointer taken earlier must not be used
    // after a call to this method.
    mDoc.objects.emplace_back();
    return place;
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
    // One byte is the least for the others too: a Char takes at least one UTF-8 byte, and a
    // Decimal at least the length byte of its text. ReadPrimitiveElements uses the result as the
    // exact size for fixed-size types, so a wider type needs a case above.
    default: return 1;
    }
}

// Brings each type into the form Value::bits promises. Signed types are narrowed to their own
// width and then widened with their sign: an Int16 stored as FF FF becomes 64 one bits, that is
// -1, while a UInt16 with the same bytes stays 65535.
bool StreamParser::ReadPrimitive(PrimitiveType t, uint64_t& bits) {
    switch (t) {
    case PrimitiveType::Boolean: {
        uint8_t b = 0;
        if (!U8(b)) return false;
        // Any nonzero byte counts as true and is stored as 1.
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
        // A character beyond U+FFFF decodes to a surrogate pair, which a single Char value has no
        // room for.
        if (count != 1) return Fail("char outside one UTF-16 unit");
        mPos += used;
        bits = units[0];
        return true;
    }
    case PrimitiveType::Decimal:
        bits = 0; // its text is checked and skipped
        return SkipLengthPrefixedString();
    default: return Fail("unknown primitive type " + std::to_string(static_cast<int>(t)));
    }
}

bool StreamParser::ReadLibrary() {
    int32_t id = 0;
    Span name;
    if (!I32(id) || !LengthPrefixedString(name)) return false;
    if (id == 0) return Fail("library id 0");
    if (mDoc.libraryIds.Size() >= Limits::MAX_OBJECTS) return Fail("too many libraries");
    // Only the presence of a library id matters later, when ReadClass looks it up, so the place is
    // a plain 0 and the name is checked but not kept.
    if (!mDoc.libraryIds.Insert(id, 0)) return Fail("library defined twice");
    return true;
}

bool StreamParser::ReadClassInfo(ClassInfo& ci, int32_t& objectId) {
    int32_t count = 0;
    if (!I32(objectId) || !LengthPrefixedString(ci.name) || !Count(count, "member count")) return false;
    // Each member name takes at least its length byte, so a count above the bytes left cannot be
    // right. Testing this first keeps a short stream from making the members table grow for
    // nothing.
    if (static_cast<size_t>(count) > Limits::MAX_MEMBERS || static_cast<size_t>(count) > Left())
        return Fail("member count out of range");
    if (!UseValues(static_cast<size_t>(count))) return false;
    ci.firstMember = static_cast<uint32_t>(mDoc.members.size());
    ci.memberCount = static_cast<uint32_t>(count);
    // All places are taken at once, so a class's members lie side by side and firstMember with
    // memberCount is enough to find them.
    mDoc.members.resize(mDoc.members.size() + static_cast<size_t>(count));
    for (size_t i = 0; i < ci.memberCount; ++i) {
        if (!LengthPrefixedString(mDoc.members[ci.firstMember + i].name)) return false;
    }
    return true;
}

// Type names are not kept, but their bytes must be consumed so that the next read starts in the
// right place. A system class has just a name, other classes a name and a library id; the
// remaining types have nothing to skip here.
bool StreamParser::ReadTypeName(BinaryType type) {
    switch (type) {
    case BinaryType::SystemClass: return SkipLengthPrefixedString();
    case BinaryType::Class: {
        int32_t lib = 0;
        return SkipLengthPrefixedString() && I32(lib);
    }
    default: return true;
    }
}

bool StreamParser::ReadMemberTypeInfo(ClassInfo& ci) {
    // This pointer stays good through both loops because nothing called in them adds to the
    // members table.
    MemberInfo* members = mDoc.members.data() + ci.firstMember;
    const size_t n = ci.memberCount;
    ci.hasTypes = true;
    for (size_t i = 0; i < n; ++i) {
        uint8_t t = 0;
        if (!U8(t)) return false;
        if (t > static_cast<uint8_t>(BinaryType::PrimitiveArray)) return Fail("unknown member type");
        members[i].type = static_cast<BinaryType>(t);
    }
    // The stream lists the type bytes of all members first and then the extra details in the same
    // order, hence two passes. For an Int32 member followed by a String member it holds two type
    // bytes and then one primitive type byte.
    for (size_t i = 0; i < n; ++i) {
        switch (members[i].type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            uint8_t p = 0;
            if (!U8(p)) return false;
            if (!IsValuePrimitive(p)) return Fail("bad primitive type of a member");
            members[i].primitive = static_cast<PrimitiveType>(p);
            break;
        }
        default:
            if (!ReadTypeName(members[i].type)) return false;
            break;
        }
    }
    return true;
}

bool StreamParser::ReadClass(RecordType type, int32_t& id, int depth) {
    size_t classIndex;
    if (type == RecordType::ClassWithId) {
        int32_t metadataId = 0;
        if (!I32(id) || !I32(metadataId)) return false;
        const Object* earlier = mDoc.Find(metadataId);
        // The earlier object may still be in the middle of its own members, because an object is
        // registered before they are read. A list node can therefore hold a next node of the same
        // class by id.
        if (!earlier || earlier->kind != Object::Kind::Class) return Fail("class by id refers to no earlier class");
        // Instances share one ClassInfo, so this record needs no names or types of its own and its
        // members are read the way the first description says.
        classIndex = earlier->classIndex;
    } else {
        ClassInfo ci;
        if (!ReadClassInfo(ci, id)) return false;
        bool typed = type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
        if (typed && !ReadMemberTypeInfo(ci)) return false;
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) {
            if (!I32(ci.libraryId)) return false;
            // The library must have been announced before the class, either at the top level or
            // right before this record. System classes skip this step and keep library id 0.
            if (mDoc.libraryIds.Find(ci.libraryId) == IdIndex::NONE) return Fail("class names an unknown library");
        }
        classIndex = mDoc.classes.size();
        mDoc.classes.push_back(ci);
    }
    const uint32_t place = NewObject(id);
    if (place == IdIndex::NONE) return false;
    Object& o = mDoc.objects[place];
    o.kind = Object::Kind::Class;
    o.classIndex = static_cast<uint32_t>(classIndex);
    // The reference o must not be used from here on, as nested records can move the objects table.
    // That is why the place is passed on and not the object.
    return ReadMembers(place, classIndex, depth);
}

bool StreamParser::ReadMembers(uint32_t place, size_t classIndex, int depth) {
    // The members' places are taken first; nested records add objects and
    // values of their own behind them (so the tables are indexed, never
    // held by address, while reading).
    const ClassInfo ci = mDoc.classes[classIndex];
    const size_t n = ci.memberCount;
    // Charged for each instance, apart from the charge for the declaration. A class-by-id record
    // is only a few bytes long yet may ask for as many values as its class has members.
    if (!UseValues(n)) return false;
    const uint32_t first = TakeValues(n);
    mDoc.objects[place].firstValue = first;
    mDoc.objects[place].valueCount = static_cast<uint32_t>(n);
    for (size_t i = 0; i < n; ++i) {
        const MemberInfo m = mDoc.members[ci.firstMember + i];
        Value v;
        // Members declared as primitives are stored bare, without a record type byte. The others,
        // and all members of a class without types, come as full records.
        if (ci.hasTypes && m.type == BinaryType::Primitive) {
            const PrimitiveType t = m.primitive;
            uint64_t bits = 0;
            if (t == PrimitiveType::Int32 && Left() >= 4) { // most members of the save files
                int32_t x = 0;
                // Cannot fail, since four bytes are known to be there. The result is sign-extended
                // just as in ReadPrimitive.
                I32(x);
                bits = static_cast<uint64_t>(static_cast<int64_t>(x));
            } else if (!ReadPrimitive(t, bits)) {
                return false;
            }
            v = Value::Primitive(t, bits);
        } else if (!ReadNextValue(v, nullptr, depth)) {
            return false;
        }
        // Indexed afresh for each member, because reading v may have made the values table grow
        // and move.
        mDoc.values[first + i] = v;
    }
    return true;
}

bool StreamParser::ReadPrimitiveElements(int32_t id, PrimitiveType t, size_t length) {
    if (!IsValuePrimitive(static_cast<uint8_t>(t))) return Fail("bad primitive type of an array");
    // Dividing the bytes left avoids an overflow in length times size. With 10 bytes left, 10 / 4
    // = 2, so three Int32 elements are refused.
    if (length > Left() / MinPrimitiveBytes(t)) return Fail("array longer than the data");
    if (!UseValues(length)) return false;
    const size_t start = mPos;
    if (t == PrimitiveType::Char) {
        // The length counts UTF-16 units; a four-byte sequence gives two.
        size_t units = 0;
        // Walks the text to check it and to find where it ends, since the byte size of a char
        // array is not stored. The bytes stay as UTF-8 in the document.
        while (units < length) {
            if (Left() > 0 && mData[mPos] < 0x80) { // the common case, one byte
                ++mPos;
                ++units;
                continue;
            }
            char16_t pair[2];
            int count = 0;
            size_t used = DecodeUtf8Char(mData + mPos, Left(), pair, count);
            if (used == 0) return Fail("malformed char in an array");
            // A surrogate pair may not straddle the end: with length 3 and two units read, a
            // four-byte sequence would make 4.
            if (units + static_cast<size_t>(count) > length) return Fail("char array overruns its length");
            mPos += used;
            units += static_cast<size_t>(count);
        }
    } else if (t == PrimitiveType::Decimal) {
        for (size_t i = 0; i < length; ++i) {
            if (!SkipLengthPrefixedString()) return false;
        }
    } else {
        // Fixed-size elements, all there (checked above): taken in one go.
        mPos += length * MinPrimitiveBytes(t);
    }
    // The object is added only after its elements have passed, unlike classes and arrays of
    // values. Nothing nested can refer to it meanwhile, so the order does no harm.
    const uint32_t place = NewObject(id);
    if (place == IdIndex::NONE) return false;
    Object& o = mDoc.objects[place];
    o.kind = Object::Kind::PrimitiveArray;
    o.elementType = t;
    o.data = Span{static_cast<uint32_t>(start), static_cast<uint32_t>(mPos - start)};
    o.length = static_cast<uint32_t>(length);
    return true;
}

bool StreamParser::ReadValueElements(int32_t id, size_t length, int depth) {
    // The length cannot be held against the bytes left, since a short null run can stand for many
    // elements. This budget alone bounds the room taken below.
    if (!UseValues(length)) return false;
    const uint32_t place = NewObject(id);
    if (place == IdIndex::NONE) return false;
    // Taken as one block before any element is read, so the array's values stay contiguous while
    // nested objects add theirs behind it.
    const uint32_t first = TakeValues(length);
    Object& o = mDoc.objects[place];
    o.kind = Object::Kind::ValueArray;
    o.firstValue = first;
    o.valueCount = static_cast<uint32_t>(length);
    size_t i = 0;
    while (i < length) {
        int32_t nulls = 0;
        Value v;
        if (!ReadNextValue(v, &nulls, depth)) return false;
        // A single null record leaves nulls at 0 and is stored like other values. With length 5
        // and i = 2, a run of 3 ends the array exactly, while a run of 4 fails.
        if (nulls > 0) {
            if (static_cast<size_t>(nulls) > length - i) return Fail("null run overruns the array");
            i += static_cast<size_t>(nulls); // the entries are already null
        } else {
            mDoc.values[first + i] = v;
            ++i;
        }
    }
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
        // Tests the product before it is formed, so it can neither overflow nor pass the limit. A
        // zero length makes the total 0, and it stays 0 whatever lengths follow.
        if (len != 0 && total > Limits::MAX_TOTAL_VALUES / static_cast<size_t>(len)) return Fail("array too large");
        // An array of several dimensions is read as one flat row of elements; a 2 by 3 array gives
        // 6. Its rank and separate lengths are not kept.
        total *= static_cast<size_t>(len);
    }
    bool offsets = arrayType >= static_cast<uint8_t>(BinaryArrayType::SingleOffset);
    for (int32_t r = 0; offsets && r < rank; ++r) {
        int32_t lowerBound = 0;
        // Lower bounds are read just to get past them; elements are numbered from 0 in the
        // document.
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
    default:
        if (!ReadTypeName(static_cast<BinaryType>(elemType))) return false;
        break;
    }
    // Only Primitive elements are stored bare. With PrimitiveArray each element is itself an array
    // and arrives as a record, so its primitive type is checked above but not needed further.
    if (static_cast<BinaryType>(elemType) == BinaryType::Primitive) return ReadPrimitiveElements(id, prim, total);
    return ReadValueElements(id, total, depth);
}

bool StreamParser::ReadValueRecord(uint8_t type, Value& out, int32_t* nullRun, int depth) {
    // Libraries may be announced right before the record that needs them.
    while (type == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
        // Reads the library and then the type byte of the record behind it, so several libraries
        // in a row are accepted.
        if (!ReadLibrary() || !U8(type)) return false;
    }
    // Bounds the recursion, and with it the use of the stack. Classes and arrays pass depth + 1 to
    // their contents, so top-level records stand at depth 0 and their members at depth 1.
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
        // ReadValueElements takes a count of 0 to mean that no run was read, so a run has to be at
        // least 1. This also refuses negative counts.
        if (n < 1) return Fail("empty null run");
        *nullRun = n;
        return true;
    }
    case RecordType::MemberReference: return ReadReference(out);
    case RecordType::MemberPrimitiveTyped: {
        uint8_t t = 0;
        uint64_t bits = 0;
        if (!U8(t)) return false;
        if (!IsValuePrimitive(t)) return Fail("bad primitive type of a typed value");
        if (!ReadPrimitive(static_cast<PrimitiveType>(t), bits)) return false;
        out = Value::Primitive(static_cast<PrimitiveType>(t), bits);
        return true;
    }
    case RecordType::BinaryObjectString:
        if (!ReadStringRecord(id)) return false;
        break;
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
    // Strings, classes and arrays all end here: the object is in the document by now, and the
    // value standing in this place is a reference to its id.
    out = Value::Reference(id);
    return true;
}

bool StreamParser::CheckReferences() {
    // Every value belongs to a class or an array of values.
    for (const Value& v : mDoc.values) {
        if (v.kind == Value::Kind::Reference && mDoc.objectIds.Find(v.ref) == IdIndex::NONE) {
            // The place of the bad reference is not recorded, so the message gives the end of the
            // data as its position.
            mPos = mSize;
            return Fail("reference to missing object " + std::to_string(v.ref));
        }
    }
    return true;
}

// Reads the header, then records until the end marker, and only then checks what needs the whole
// stream: that references lead somewhere and that the root is a class instance. The root id is
// known from the header, but its object may come at any point.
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
            // Goes back for a fresh type byte instead of leaving the library to ReadValueRecord,
            // which would demand an object record next and refuse the end marker.
            continue;
        }
        switch (static_cast<RecordType>(type)) {
        case RecordType::ObjectNull:
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
        case RecordType::MemberReference:
        // These records stand for a value inside an object and define none themselves, so at the
        // top level there is nothing they could belong to.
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

// Clears the document first, so data must not point into out.bytes. On failure the document is
// left empty and error says why; on success error is empty.
bool Reader::Read(const uint8_t* data, size_t size, Document& out, std::string& error) {
    out.Clear();
    error.clear();
    if (size > Limits::MAX_STREAM_BYTES) {
        // The size test in ParseStream fails before a byte is read, so this only produces the
        // message, and the oversized data is never copied.
        StreamParser(data, size, out, error).ParseStream(); // says why
        return false;
    }
    // The document keeps its own copy: texts and arrays are ranges of it.
    out.bytes.assign(data, data + size);
    // The parser must get the copy and not data, and out.bytes must not change while it runs,
    // because it holds a plain pointer into that vector.
    StreamParser parser(out.bytes.data(), size, out, error);
    if (parser.ParseStream()) return true;
    // Drops the objects read before the error, so callers never see part of a stream.
    out.Clear();
    return false;
}

} // namespace nrbf
