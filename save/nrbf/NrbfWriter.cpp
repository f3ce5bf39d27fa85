// SPDX-License-Identifier: MIT
#include "save/nrbf/NrbfWriter.h"

#include "save/nrbf/NrbfUtf8.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace nrbf {
namespace {

// Gathers the members of one object and turns them into a byte stream. The Add methods keep
// scalars as raw bits and strings and arrays as untyped pointers, to the caller's object or to a
// copy. Finish starts a ByteSink at the SizeBound estimate and walks the member list several
// times, because names, kinds, values and arrays lie in separate runs. One IdState serves the
// whole walk, so a string inside an array can refer back to an equal one written as a member.
constexpr int32_t ROOT_ID = 1;
constexpr int32_t LIBRARY_ID = 2;

// Appends to a buffer sized for the whole stream beforehand (each write
// still makes sure of its room, so a short estimate costs a copy, never a
// write out of bounds).
class ByteSink {
public:
    explicit ByteSink(size_t size) : mBytes(size), mAt(mBytes.data()), mEnd(mAt + size) {}

    void U8(uint8_t v) {
        Room(1);
        *mAt++ = v;
    }
    // Writes the low n bytes of v, lowest first, whatever the byte order of the host: Raw(1, 4)
    // gives 01 00 00 00. n must not exceed 8, the width of v.
    void Raw(uint64_t v, size_t n) {
        Room(n);
        for (size_t i = 0; i < n; ++i) *mAt++ = static_cast<uint8_t>(v >> (8 * i));
    }
    void I32(int32_t v) {
        Room(4);
        const uint32_t u = static_cast<uint32_t>(v);
        mAt[0] = static_cast<uint8_t>(u);
        mAt[1] = static_cast<uint8_t>(u >> 8);
        mAt[2] = static_cast<uint8_t>(u >> 16);
        mAt[3] = static_cast<uint8_t>(u >> 24);
        mAt += 4;
    }
    void Record(RecordType t) { U8(static_cast<uint8_t>(t)); }
    void LengthPrefixedString(std::string_view s) {
        // A 32-bit length takes at most five bytes at seven bits each.
        Room(5 + s.size());
        uint32_t n = static_cast<uint32_t>(s.size());
        // Seven bits go into each byte, lowest group first, and a set top bit says that more
        // follow: 300 becomes AC 02. The test stands at the end so that an empty string still
        // writes its single 0 byte.
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            if (n) b |= 0x80;
            *mAt++ = b;
        } while (n);
        if (!s.empty()) std::memcpy(mAt, s.data(), s.size());
        mAt += s.size();
    }
    void Int32Elements(const std::vector<int32_t>& v) {
        if constexpr (std::endian::native == std::endian::little) {
            Room(4 * v.size());
            if (!v.empty()) std::memcpy(mAt, v.data(), 4 * v.size());
            mAt += 4 * v.size();
        } else {
            for (int32_t x : v) I32(x);
        }
    }
    void BoolElements(const std::vector<bool>& v) {
        Room(v.size());
        // A vector of bool packs its elements into bits and has no byte array to copy from, so
        // they are written one by one.
        for (bool x : v) *mAt++ = x ? 1 : 0;
    }
    void CharElements(const char16_t* units, size_t count) {
        Room(3 * count);
        // The room is for the worst case, but mAt moves only by the bytes really written, so ASCII
        // units leave no gaps.
        mAt += EncodeUtf16AsUtf8(units, count, mAt);
    }
    // Cuts the buffer to the written part and gives it away. mAt and mEnd are not reset, so this
    // must be the last call on the sink.
    std::vector<uint8_t> Take() {
        mBytes.resize(static_cast<size_t>(mAt - mBytes.data()));
        return std::move(mBytes);
    }

private:
    void Room(size_t n) {
        // Compares against the room left instead of forming mAt + n, which could point beyond the
        // buffer.
        if (static_cast<size_t>(mEnd - mAt) < n) Grow(n);
    }
    [[gnu::noinline]] void Grow(size_t n) {
        // Kept as an offset because resize may move the bytes; both pointers are rebuilt from it.
        // The larger of the two sizes also covers an empty buffer, which doubling would leave
        // empty, and a single write bigger than the doubled size.
        const size_t used = static_cast<size_t>(mAt - mBytes.data());
        mBytes.resize(std::max(2 * mBytes.size(), used + n));
        mAt = mBytes.data() + used;
        mEnd = mBytes.data() + mBytes.size();
    }
    // Must stay declared before the two pointers: members are initialized in this order, and both
    // pointers are taken from the buffer.
    std::vector<uint8_t> mBytes;
    uint8_t* mAt;
    uint8_t* mEnd;
};

// Object ids and the string table shared by the whole stream. The table is
// open addressing over the texts' hashes; it holds views of the strings
// being written, which live until the stream is finished.
class IdState {
public:
    // The count must cover every string that will be written, repeats included. With 0 no table is
    // made, and WriteString must then not be called, as its mask needs at least one slot.
    explicit IdState(size_t strings) {
        if (strings == 0) return;
        // A power of two lets a mask pick the slot. At least twice as many slots as strings means
        // that a free one remains, which is what ends the probing: 10 strings get 32 slots.
        size_t slots = 16;
        while (slots < 2 * strings) slots *= 2;
        mSlots.assign(slots, 0);
        mEntries.reserve(strings);
    }

    int32_t NextId() { return mNext++; }

    // Writes a string value: a reference when the same text was written before.
    void WriteString(ByteSink& out, std::string_view s) {
        const size_t mask = mSlots.size() - 1;
        const size_t hash = std::hash<std::string_view>{}(s);
        size_t i = hash & mask;
        while (mSlots[i] != 0) {
            const Entry& e = mEntries[mSlots[i] - 1];
            // The hash is compared first as the cheap test; the text decides, since different
            // texts can share a hash.
            if (e.hash == hash && e.text == s) {
                out.Record(RecordType::MemberReference);
                out.I32(e.id);
                return;
            }
            i = (i + 1) & mask;
        }
        // Taken only for a text not met before, so repeats use up no ids.
        const int32_t id = NextId();
        mEntries.push_back(Entry{s, hash, id});
        mSlots[i] = static_cast<uint32_t>(mEntries.size());
        out.Record(RecordType::BinaryObjectString);
        out.I32(id);
        out.LengthPrefixedString(s);
    }

private:
    struct Entry {
        std::string_view text;
        size_t hash;
        int32_t id;
    };
    int32_t mNext = LIBRARY_ID + 1;
    std::vector<uint32_t> mSlots; // 1 + the entry's index; 0 for a free slot
    std::vector<Entry> mEntries;
};

size_t PrefixedLength(size_t n) {
    size_t prefix = 1;
    while (n >= 0x80) {
        n >>= 7;
        ++prefix;
    }
    return prefix + n;
}

// Covers the kinds the scalar Add methods store; the final 4 stands for Int32 and Single. The 3
// for Char is the most one unit can take as UTF-8, so it serves the estimate only, and Finish
// writes a Char by another path.
size_t PrimitiveBytes(PrimitiveType t) {
    return t == PrimitiveType::Boolean ? 1 : t == PrimitiveType::Int64 ? 8 : t == PrimitiveType::Char ? 3 : 4;
}

} // namespace

ClassWriter::ClassWriter(std::string_view className, std::string_view libraryName, Keep keep) : mKeep(keep) {
    if (keep == Keep::Copies) {
        mOwnedClassName = className;
        mOwnedLibraryName = libraryName;
        // The views look into this object's own strings, since the arguments may be gone by
        // Finish. A member-wise copy of the writer would still look into the source object, which
        // is why copying is deleted.
        mClassName = mOwnedClassName;
        mLibraryName = mOwnedLibraryName;
    } else {
        mClassName = className;
        mLibraryName = libraryName;
    }
}

std::string_view ClassWriter::KeepName(const char* name) {
    if (mKeep == Keep::References) return name;
    // The list grows at the front, so it holds the names in reverse. That does no harm: the order
    // of the stream comes from mMembers, and each entry there has its own view.
    return mNames.emplace_front(name);
}

template <class T>
const void* ClassWriter::KeepValue(const T& v) {
    // The pointer loses its type here. SizeBound and Finish cast it back by the member's kind, so
    // each Add method must pair the kind with the matching T.
    if (mKeep == Keep::References) return &v;
    return &std::get<T>(mCopies.emplace_front(std::in_place_type<T>, v));
}

void ClassWriter::AddInt32(const char* name, int32_t v) {
    // Going through uint32_t keeps the upper half of the bits zero: -1 is stored as
    // 0x00000000FFFFFFFF.
    mMembers.push_back({KeepName(name), BinaryType::Primitive, PrimitiveType::Int32,
                        static_cast<uint64_t>(static_cast<uint32_t>(v))});
}
void ClassWriter::AddInt64(const char* name, int64_t v) {
    mMembers.push_back({KeepName(name), BinaryType::Primitive, PrimitiveType::Int64, static_cast<uint64_t>(v)});
}
void ClassWriter::AddBool(const char* name, bool v) {
    mMembers.push_back({KeepName(name), BinaryType::Primitive, PrimitiveType::Boolean, static_cast<uint64_t>(v ? 1 : 0)});
}
void ClassWriter::AddSingle(const char* name, float v) {
    uint32_t b;
    // Copies the bit pattern, not the numeric value: 1.0f is kept as 0x3F800000 and leaves as 00
    // 00 80 3F.
    std::memcpy(&b, &v, sizeof b);
    mMembers.push_back({KeepName(name), BinaryType::Primitive, PrimitiveType::Single, static_cast<uint64_t>(b)});
}
void ClassWriter::AddChar(const char* name, char16_t v) {
    mMembers.push_back({KeepName(name), BinaryType::Primitive, PrimitiveType::Char, static_cast<uint64_t>(v)});
}
void ClassWriter::AddString(const char* name, const std::string& v) {
    mMembers.push_back({KeepName(name), BinaryType::String, PrimitiveType::None, 0, KeepValue(v)});
}
void ClassWriter::AddInt32Array(const char* name, const std::vector<int32_t>& v) {
    mMembers.push_back({KeepName(name), BinaryType::PrimitiveArray, PrimitiveType::Int32, 0, KeepValue(v)});
}
void ClassWriter::AddBoolArray(const char* name, const std::vector<bool>& v) {
    mMembers.push_back({KeepName(name), BinaryType::PrimitiveArray, PrimitiveType::Boolean, 0, KeepValue(v)});
}
void ClassWriter::AddCharArray(const char* name, const std::vector<char16_t>& v) {
    mMembers.push_back({KeepName(name), BinaryType::PrimitiveArray, PrimitiveType::Char, 0, KeepValue(v)});
}
void ClassWriter::AddStringArray(const char* name, const std::vector<std::string>& v) {
    mMembers.push_back({KeepName(name), BinaryType::StringArray, PrimitiveType::None, 0, KeepValue(v)});
}

size_t ClassWriter::SizeBound() const {
    // Header, library, class record head, library id, end.
    size_t n = 17 + 5 + PrefixedLength(mLibraryName.size()) + 9 + PrefixedLength(mClassName.size()) + 4 + 1;
    for (const Member& m : mMembers) {
        n += PrefixedLength(m.name.size()) + 2; // name, kind, primitive kind
        switch (m.type) {
        case BinaryType::Primitive: n += PrimitiveBytes(m.primitive); break;
        // The 5 is the record byte and the id. A repeated text is counted in full too, although it
        // will leave as a short reference.
        case BinaryType::String: n += 5 + PrefixedLength(static_cast<const std::string*>(m.payload)->size()); break;
        case BinaryType::StringArray: {
            // 5 for the reference among the member values, then 9 for the head of the array
            // record: record byte, id and count.
            n += 5 + 9;
            for (const std::string& s : *static_cast<const std::vector<std::string>*>(m.payload))
                n += 5 + PrefixedLength(s.size());
            break;
        }
        default: {
            // As for a string array, with one byte more in the head for the primitive kind.
            n += 5 + 10;
            if (m.primitive == PrimitiveType::Int32) n += 4 * static_cast<const std::vector<int32_t>*>(m.payload)->size();
            else if (m.primitive == PrimitiveType::Boolean) n += static_cast<const std::vector<bool>*>(m.payload)->size();
            else n += 3 * static_cast<const std::vector<char16_t>*>(m.payload)->size();
            break;
        }
        }
    }
    return n;
}

// The sink, the ids and the string table belong to this one call and the members are only read, so
// a second call gives the same bytes as long as the values are unchanged.
std::vector<uint8_t> ClassWriter::Finish() const {
    ByteSink out(SizeBound());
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
    // Counted along the way because the string table must have its full size before the first
    // value is written.
    size_t strings = 0;
    for (const Member& m : mMembers) {
        out.LengthPrefixedString(m.name);
        if (m.type == BinaryType::String) ++strings;
        else if (m.type == BinaryType::StringArray) strings += static_cast<const std::vector<std::string>*>(m.payload)->size();
    }
    for (const Member& m : mMembers) out.U8(static_cast<uint8_t>(m.type));
    // Only these two kinds are followed by a further byte. A reader knows from the run of kinds
    // just written how many to expect, so both runs must follow the same member order.
    for (const Member& m : mMembers) {
        if (m.type == BinaryType::Primitive || m.type == BinaryType::PrimitiveArray)
            out.U8(static_cast<uint8_t>(m.primitive));
    }
    out.I32(LIBRARY_ID);

    // Member values; arrays are deferred behind references, in member order.
    IdState ids(strings);
    // Only for array members: a primitive has a null payload, and a string's payload would be cast
    // to the wrong type.
    auto isEmptyArray = [](const Member& m) {
        if (m.type == BinaryType::StringArray) return static_cast<const std::vector<std::string>*>(m.payload)->empty();
        switch (m.primitive) {
        case PrimitiveType::Int32: return static_cast<const std::vector<int32_t>*>(m.payload)->empty();
        case PrimitiveType::Boolean: return static_cast<const std::vector<bool>*>(m.payload)->empty();
        default: return static_cast<const std::vector<char16_t>*>(m.payload)->empty();
        }
    };
    // Ids of the arrays written after the members, or 0 for a null one.
    int32_t deferredIdsSmall[32];
    std::vector<int32_t> deferredIdsLarge;
    int32_t* deferredIds = deferredIdsSmall;
    // Up to 32 members use the stack array without an allocation; from 33 on the vector takes
    // over.
    if (mMembers.size() > std::size(deferredIdsSmall)) {
        deferredIdsLarge.resize(mMembers.size());
        deferredIds = deferredIdsLarge.data();
    }
    for (size_t i = 0; i < mMembers.size(); ++i) {
        const Member& m = mMembers[i];
        // The stack array starts uninitialized, so each entry is set here before the second loop
        // reads it.
        deferredIds[i] = 0;
        switch (m.type) {
        case BinaryType::Primitive:
            if (m.primitive == PrimitiveType::Char) {
                // A Char has no fixed width in the stream: 'A' takes one byte, U+3042 three. A
                // lone surrogate leaves as U+FFFD.
                const char16_t c = static_cast<char16_t>(m.bits);
                out.CharElements(&c, 1);
            } else {
                out.Raw(m.bits, PrimitiveBytes(m.primitive));
            }
            break;
        case BinaryType::String: ids.WriteString(out, *static_cast<const std::string*>(m.payload)); break;
        default:
            if (isEmptyArray(m)) {
                out.Record(RecordType::ObjectNull);
            } else {
                // The id is reserved now and its record comes later, after all the members. A
                // string, an int array and a second, different string get 3, 4 and 5, and the
                // array record then follows with id 4.
                deferredIds[i] = ids.NextId();
                out.Record(RecordType::MemberReference);
                out.I32(deferredIds[i]);
            }
            break;
        }
    }

    for (size_t i = 0; i < mMembers.size(); ++i) {
        const Member& m = mMembers[i];
        const int32_t id = deferredIds[i];
        // 0 marks primitives, strings and null arrays. It cannot clash with a real id, since those
        // start at 3 here.
        if (id == 0) continue;
        if (m.type == BinaryType::StringArray) {
            const auto& v = *static_cast<const std::vector<std::string>*>(m.payload);
            out.Record(RecordType::ArraySingleString);
            out.I32(id);
            out.I32(static_cast<int32_t>(v.size()));
            // Each element writes exactly one record, new text or reference, so the count above
            // holds with repeats too.
            for (const std::string& s : v) ids.WriteString(out, s);
            continue;
        }
        out.Record(RecordType::ArraySinglePrimitive);
        out.I32(id);
        if (m.primitive == PrimitiveType::Int32) {
            const auto& v = *static_cast<const std::vector<int32_t>*>(m.payload);
            out.I32(static_cast<int32_t>(v.size()));
            out.U8(static_cast<uint8_t>(PrimitiveType::Int32));
            out.Int32Elements(v);
        } else if (m.primitive == PrimitiveType::Boolean) {
            const auto& v = *static_cast<const std::vector<bool>*>(m.payload);
            out.I32(static_cast<int32_t>(v.size()));
            out.U8(static_cast<uint8_t>(PrimitiveType::Boolean));
            out.BoolElements(v);
        } else {
            const auto& v = *static_cast<const std::vector<char16_t>*>(m.payload);
            // The count is in UTF-16 units, not bytes: a surrogate pair counts as 2 and is written
            // as four bytes.
            out.I32(static_cast<int32_t>(v.size()));
            out.U8(static_cast<uint8_t>(PrimitiveType::Char));
            out.CharElements(v.data(), v.size());
        }
    }
    out.Record(RecordType::MessageEnd);
    return out.Take();
}

} // namespace nrbf
