#include "save/nrbf/NrbfDocument.h"

#include <algorithm>
#include <cstring>

namespace nrbf {

const Object* Document::Find(int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

const Object* Document::Root() const {
    const Object* o = Find(rootId);
    return (o && o->kind == Object::Kind::Class) ? o : nullptr;
}

ClassView::ClassView(const Document& doc, const Object& object) : mDoc(doc), mObject(object) {}

const std::string& ClassView::ClassName() const {
    return mDoc.classes[mObject.classIndex].name;
}

size_t ClassView::MemberCount() const {
    const ClassInfo& ci = mDoc.classes[mObject.classIndex];
    return std::min(ci.memberNames.size(), mObject.values.size());
}

const std::string& ClassView::MemberName(size_t i) const {
    return mDoc.classes[mObject.classIndex].memberNames[i];
}

bool ClassView::HasMemberTypes() const {
    return mDoc.classes[mObject.classIndex].hasTypes;
}

BinaryType ClassView::MemberType(size_t i) const {
    return mDoc.classes[mObject.classIndex].memberTypes[i];
}

PrimitiveType ClassView::MemberPrimitive(size_t i) const {
    return mDoc.classes[mObject.classIndex].memberPrimitives[i];
}

const Value* ClassView::Member(const char* name) const {
    const ClassInfo& ci = mDoc.classes[mObject.classIndex];
    for (size_t i = 0; i < ci.memberNames.size() && i < mObject.values.size(); ++i) {
        if (ci.memberNames[i] == name) return &mObject.values[i];
    }
    return nullptr;
}

const Value* ClassView::PrimitiveMember(const char* name, PrimitiveType t, bool& ok) const {
    ok = true;
    const Value* v = Member(name);
    if (!v) return nullptr;
    if (v->kind != Value::Kind::Primitive || v->type != t) {
        ok = false;
        return nullptr;
    }
    return v;
}

bool ClassView::ReadInt32(const char* name, int32_t& out) const {
    bool ok;
    if (const Value* v = PrimitiveMember(name, PrimitiveType::Int32, ok)) out = static_cast<int32_t>(v->bits);
    return ok;
}

bool ClassView::ReadInt64(const char* name, int64_t& out) const {
    bool ok;
    if (const Value* v = PrimitiveMember(name, PrimitiveType::Int64, ok)) out = static_cast<int64_t>(v->bits);
    return ok;
}

bool ClassView::ReadBool(const char* name, bool& out) const {
    bool ok;
    if (const Value* v = PrimitiveMember(name, PrimitiveType::Boolean, ok)) out = v->bits != 0;
    return ok;
}

bool ClassView::ReadSingle(const char* name, float& out) const {
    bool ok;
    if (const Value* v = PrimitiveMember(name, PrimitiveType::Single, ok)) {
        uint32_t b = static_cast<uint32_t>(v->bits);
        std::memcpy(&out, &b, sizeof out);
    }
    return ok;
}

bool ClassView::ReadChar(const char* name, char16_t& out) const {
    bool ok;
    if (const Value* v = PrimitiveMember(name, PrimitiveType::Char, ok)) out = static_cast<char16_t>(v->bits);
    return ok;
}

bool ClassView::ReadString(const char* name, std::string& out) const {
    const Value* v = Member(name);
    if (!v) return true;
    if (v->kind == Value::Kind::Null) {
        out.clear();
        return true;
    }
    if (v->kind != Value::Kind::Reference) return false;
    const Object* o = mDoc.Find(v->ref);
    if (!o || o->kind != Object::Kind::String) return false;
    out = o->text;
    return true;
}

const Object* ClassView::PrimitiveArray(const char* name, PrimitiveType t, bool& ok, bool& isNull) const {
    ok = true;
    isNull = false;
    const Value* v = Member(name);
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

namespace {
// Copies a primitive array's raw elements into `out`, converted to T; a null
// array empties it.
template <class T>
bool CopyPrimitiveArray(const Object* o, bool ok, bool isNull, std::vector<T>& out) {
    if (isNull) out.clear();
    if (o) {
        out.resize(o->raw.size());
        for (size_t i = 0; i < o->raw.size(); ++i) out[i] = static_cast<T>(o->raw[i]);
    }
    return ok;
}
} // namespace

bool ClassView::ReadInt32Array(const char* name, std::vector<int32_t>& out) const {
    bool ok, isNull;
    const Object* o = PrimitiveArray(name, PrimitiveType::Int32, ok, isNull);
    return CopyPrimitiveArray(o, ok, isNull, out);
}

bool ClassView::ReadBoolArray(const char* name, std::vector<bool>& out) const {
    bool ok, isNull;
    const Object* o = PrimitiveArray(name, PrimitiveType::Boolean, ok, isNull);
    return CopyPrimitiveArray(o, ok, isNull, out); // any non-zero byte is true
}

bool ClassView::ReadCharArray(const char* name, std::vector<char16_t>& out) const {
    bool ok, isNull;
    const Object* o = PrimitiveArray(name, PrimitiveType::Char, ok, isNull);
    return CopyPrimitiveArray(o, ok, isNull, out);
}

bool ClassView::ReadStringArray(const char* name, std::vector<std::string>& out) const {
    const Value* v = Member(name);
    if (!v) return true;
    if (v->kind == Value::Kind::Null) {
        out.clear();
        return true;
    }
    if (v->kind != Value::Kind::Reference) return false;
    const Object* o = mDoc.Find(v->ref);
    if (!o || o->kind != Object::Kind::ValueArray) return false;
    std::vector<std::string> result(o->values.size());
    for (size_t i = 0; i < o->values.size(); ++i) {
        const Value& e = o->values[i];
        if (e.kind == Value::Kind::Null) continue;
        if (e.kind != Value::Kind::Reference) return false;
        const Object* s = mDoc.Find(e.ref);
        if (!s || s->kind != Object::Kind::String) return false;
        result[i] = s->text;
    }
    out = std::move(result);
    return true;
}

} // namespace nrbf
