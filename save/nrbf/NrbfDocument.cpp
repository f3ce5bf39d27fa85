// SPDX-License-Identifier: MIT
#include "save/nrbf/NrbfDocument.h"

#include "save/nrbf/NrbfUtf8.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace nrbf {

// Files a place under an id: ids from 1 to below DENSE_LIMIT index a plain table, others, negative
// ones included, go to the map. False means the id was already there, and its first place is kept.
// NONE marks a free slot, so it must not be passed as a place.
bool IdIndex::Insert(int32_t id, uint32_t place) {
    if (id >= 1 && id < DENSE_LIMIT) {
        const size_t at = static_cast<size_t>(id);
        // Doubling keeps repeated growth cheap, and at + 1 covers a jump beyond that. With 100
        // slots, id 150 asks for 200 and id 500 for 501, while DENSE_LIMIT caps the doubling.
        if (at >= mDense.size()) mDense.resize(std::max(at + 1, std::min<size_t>(2 * mDense.size(), DENSE_LIMIT)), NONE);
        if (mDense[at] != NONE) return false;
        mDense[at] = place;
    } else if (!mSparse.try_emplace(id, place).second) {
        return false;
    }
    ++mCount;
    return true;
}

uint32_t IdIndex::FindSparse(int32_t id) const {
    if (mSparse.empty()) return NONE;
    auto it = mSparse.find(id);
    return it == mSparse.end() ? NONE : it->second;
}

void IdIndex::Clear() {
    // A table grown by a hostile stream is let go; a save file's few ids keep theirs.
    if (mDense.size() > 1024) std::vector<uint32_t>().swap(mDense);
    else std::fill(mDense.begin(), mDense.end(), NONE);
    mSparse.clear();
    mCount = 0;
}

namespace {
template <class T>
void ClearKeeping(std::vector<T>& v, size_t keepBytes) {
    // clear() would keep the capacity; swapping with an empty temporary frees it. Small buffers
    // are kept for the next document.
    if (v.capacity() * sizeof(T) > keepBytes) std::vector<T>().swap(v);
    else v.clear();
}
} // namespace

// Empties the document for reuse. Pointers, text views and ClassViews into its vectors must not be
// used afterwards. The 64 KiB limit applies to each vector separately.
void Document::Clear() {
    constexpr size_t KEEP = 64u << 10;
    rootId = 0;
    ClearKeeping(bytes, KEEP);
    ClearKeeping(classes, KEEP);
    ClearKeeping(members, KEEP);
    ClearKeeping(objects, KEEP);
    ClearKeeping(values, KEEP);
    objectIds.Clear();
    libraryIds.Clear();
}

const Object* Document::Root() const {
    const Object* o = Find(rootId);
    // Null both when the root id names no object and when it names a string or an array, so a
    // caller can build a ClassView from a non-null result.
    return (o && o->kind == Object::Kind::Class) ? o : nullptr;
}

// Keeps raw pointers into the document's vectors, so the document must outlive the view and not
// grow or be cleared meanwhile. The object has to be of a class, since classIndex is used
// unchecked. The count is the smaller of members and values: 5 members with 3 values expose 3.
ClassView::ClassView(const Document& doc, const Object& object)
    : mDoc(doc),
      mObject(object),
      mMembers(doc.members.data() + doc.classes[object.classIndex].firstMember),
      mValues(doc.values.data() + object.firstValue),
      mCount(std::min<size_t>(doc.classes[object.classIndex].memberCount, object.valueCount)),
      mHasTypes(doc.classes[object.classIndex].hasTypes) {}

std::string_view ClassView::ClassName() const {
    return mDoc.Text(mDoc.classes[mObject.classIndex].name);
}

// A linear search in member order, where the first match wins. Null for an unknown name can be
// passed straight to the Read methods, which take it as an absent field.
const Value* ClassView::Member(const char* name) const {
    const std::string_view n(name);
    for (size_t i = 0; i < mCount; ++i) {
        if (MemberName(i) == n) return &mValues[i];
    }
    return nullptr;
}

// Separates absent from wrong: a null v gives null with ok true, another kind or type gives null
// with ok false. Types must match exactly, so an Int64 is refused by ReadInt32 and not narrowed.
const Value* ClassView::PrimitiveMember(const Value* v, PrimitiveType t, bool& ok) const {
    ok = true;
    if (!v) return nullptr;
    if (v->kind != Value::Kind::Primitive || v->type != t) {
        ok = false;
        return nullptr;
    }
    return v;
}

// As in the other Read methods, an absent member succeeds and leaves out alone, so the caller's
// default stays.
bool ClassView::ReadInt32(const Value* member, int32_t& out) const {
    bool ok;
    if (const Value* v = PrimitiveMember(member, PrimitiveType::Int32, ok)) out = static_cast<int32_t>(v->bits);
    return ok;
}

bool ClassView::ReadInt64(const Value* member, int64_t& out) const {
    bool ok;
    if (const Value* v = PrimitiveMember(member, PrimitiveType::Int64, ok)) out = static_cast<int64_t>(v->bits);
    return ok;
}

bool ClassView::ReadBool(const Value* member, bool& out) const {
    bool ok;
    if (const Value* v = PrimitiveMember(member, PrimitiveType::Boolean, ok)) out = v->bits != 0;
    return ok;
}

bool ClassView::ReadSingle(const Value* member, float& out) const {
    bool ok;
    if (const Value* v = PrimitiveMember(member, PrimitiveType::Single, ok)) {
        // The bit pattern is copied, not converted: 0x3F800000 has to become 1.0, where a numeric
        // cast would give 1065353216.0.
        uint32_t b = static_cast<uint32_t>(v->bits);
        std::memcpy(&out, &b, sizeof out);
    }
    return ok;
}

bool ClassView::ReadChar(const Value* member, char16_t& out) const {
    bool ok;
    if (const Value* v = PrimitiveMember(member, PrimitiveType::Char, ok)) out = static_cast<char16_t>(v->bits);
    return ok;
}

// Absent keeps out, a stored null empties it, and a reference must lead to a string object;
// anything else fails with out unchanged.
bool ClassView::ReadString(const Value* v, std::string& out) const {
    if (!v) return true;
    if (v->kind == Value::Kind::Null) {
        out.clear();
        return true;
    }
    if (v->kind != Value::Kind::Reference) return false;
    const Object* o = mDoc.Find(v->ref);
    if (!o || o->kind != Object::Kind::String) return false;
    out.assign(mDoc.Text(o->data));
    return true;
}

// Null is returned for three cases, told apart by the flags: absent (ok), stored null (ok and
// isNull) and wrong kind or element type (not ok). The array readers clear out only for isNull.
const Object* ClassView::PrimitiveArray(const Value* v, PrimitiveType t, bool& ok, bool& isNull) const {
    ok = true;
    isNull = false;
    if (!v) return nullptr;
    if (v->kind == Value::Kind::Null) {
        isNull = true;
        return nullptr;
    }
    if (v->kind != Value::Kind::Reference) {
        ok = false;
        return nullptr;
    }
    const Object* o = mDoc.Find(v->ref);
    if (!o || o->kind != Object::Kind::PrimitiveArray || o->elementType != t) {
        ok = false;
        return nullptr;
    }
    return o;
}

bool ClassView::ReadInt32Array(const Value* v, std::vector<int32_t>& out) const {
    bool ok, isNull;
    const Object* o = PrimitiveArray(v, PrimitiveType::Int32, ok, isNull);
    if (isNull) out.clear();
    if (o) {
        // Four little-endian bytes an element, read in one go.
        out.resize(o->length);
        const uint8_t* p = mDoc.Bytes(o->data);
        if constexpr (std::endian::native == std::endian::little) {
            // The length test matters because an empty vector's data() may be null, which memcpy
            // does not accept even for zero bytes.
            if (o->length) std::memcpy(out.data(), p, 4 * static_cast<size_t>(o->length));
        } else {
            // Puts the bytes together lowest first on other machines: 2A 01 00 00 gives 298, FE FF
            // FF FF gives -2.
            for (size_t i = 0; i < o->length; ++i, p += 4)
                out[i] = static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
        }
    }
    return ok;
}

bool ClassView::ReadBoolArray(const Value* v, std::vector<bool>& out) const {
    bool ok, isNull;
    const Object* o = PrimitiveArray(v, PrimitiveType::Boolean, ok, isNull);
    if (isNull) out.clear();
    if (o) {
        // vector<bool> has no plain byte storage to copy into, so it starts as all false and the
        // true elements are set one by one.
        out.assign(o->length, false);
        const uint8_t* p = mDoc.Bytes(o->data);
        for (size_t i = 0; i < o->length; ++i) {
            if (p[i] != 0) out[i] = true; // any non-zero byte is true
        }
    }
    return ok;
}

bool ClassView::ReadCharArray(const Value* v, std::vector<char16_t>& out) const {
    bool ok, isNull;
    const Object* o = PrimitiveArray(v, PrimitiveType::Char, ok, isNull);
    if (isNull) out.clear();
    if (o) {
        // The bytes were checked when read: each sequence gives one or two units.
        out.resize(o->length);
        const uint8_t* p = mDoc.Bytes(o->data);
        const uint8_t* end = p + o->data.length;
        // n counts UTF-16 units while p walks UTF-8 bytes: 41 C3 A9 is three bytes but two units,
        // and F0 9F 98 80 gives a surrogate pair. The units must add up to o->length, as out is
        // written without a bounds test.
        size_t n = 0;
        while (p < end) {
            if (*p < 0x80) {
                out[n++] = *p++;
                continue;
            }
            char16_t units[2];
            int count = 0;
            // The return value is the number of bytes used, which moves p to the next sequence;
            // count says how many entries of units were filled.
            p += DecodeUtf8Char(p, static_cast<size_t>(end - p), units, count);
            for (int k = 0; k < count; ++k) out[n++] = units[k];
        }
    }
    return ok;
}

bool ClassView::ReadStringArray(const Value* v, std::vector<std::string>& out) const {
    if (!v) return true;
    if (v->kind == Value::Kind::Null) {
        out.clear();
        return true;
    }
    if (v->kind != Value::Kind::Reference) return false;
    const Object* o = mDoc.Find(v->ref);
    if (!o || o->kind != Object::Kind::ValueArray) return false;
    const Value* elements = mDoc.values.data() + o->firstValue;
    // Built aside: `out` is left as it is when an element is of another kind.
    std::vector<std::string> result;
    result.reserve(o->valueCount);
    for (size_t i = 0; i < o->valueCount; ++i) {
        const Value& e = elements[i];
        if (e.kind == Value::Kind::Null) {
            // A null element becomes an empty string, so later elements keep their index.
            result.emplace_back();
            continue;
        }
        if (e.kind != Value::Kind::Reference) return false;
        const Object* s = mDoc.Find(e.ref);
        if (!s || s->kind != Object::Kind::String) return false;
        const std::string_view text = mDoc.Text(s->data);
        result.emplace_back(text.data(), text.size());
    }
    out = std::move(result);
    return true;
}

} // namespace nrbf
