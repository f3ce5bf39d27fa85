#pragma once
#include "save/nrbf/NrbfDocument.h"
#include "save/nrbf/NrbfReader.h"
#include "save/nrbf/NrbfWriter.h"

#include <cstdint>
#include <string>
#include <vector>

// Turns a saved record into the bytes of its file and back. Every record
// class names itself (static CLASS_NAME) and lists its saved fields once, in
// file order, through a static template
//     template <class Self, class V> static void VisitFields(Self& s, V& v);
// calling v.Int / v.Bool / v.String / v.IntArray / v.BoolArray /
// v.CharArray / v.StringArray with each field's name. The same list drives
// writing and reading, so the file layout cannot drift from the class.

// Writes the visited fields into a class record.
class SaveFieldWriter {
public:
    explicit SaveFieldWriter(nrbf::ClassWriter& w) : mWriter(w) {}
    void Int(const char* n, const int32_t& v) { mWriter.AddInt32(n, v); }
    void Long(const char* n, const int64_t& v) { mWriter.AddInt64(n, v); }
    void Bool(const char* n, const bool& v) { mWriter.AddBool(n, v); }
    void String(const char* n, const std::string& v) { mWriter.AddString(n, v); }
    void IntArray(const char* n, const std::vector<int32_t>& v) { mWriter.AddInt32Array(n, v); }
    void BoolArray(const char* n, const std::vector<bool>& v) { mWriter.AddBoolArray(n, v); }
    void CharArray(const char* n, const std::vector<char16_t>& v) { mWriter.AddCharArray(n, v); }
    void StringArray(const char* n, const std::vector<std::string>& v) { mWriter.AddStringArray(n, v); }

private:
    nrbf::ClassWriter& mWriter;
};

// Reads the visited fields from a decoded class instance. The class record
// must carry exactly the fields of the class: each under its own name, once,
// of its own kind, and no other member. Anything else is a damaged file: a
// field left at its default would load a damaged file as a fresh record.
class SaveFieldReader {
public:
    using BT = nrbf::BinaryType;
    using PT = nrbf::PrimitiveType;
    explicit SaveFieldReader(const nrbf::ClassView& v) : mView(v), mSeen(v.MemberCount(), false) {}
    void Int(const char* n, int32_t& v) {
        if (Expect(n, BT::Primitive, PT::Int32)) Check(mView.ReadInt32(n, v), n);
    }
    void Long(const char* n, int64_t& v) {
        if (Expect(n, BT::Primitive, PT::Int64)) Check(mView.ReadInt64(n, v), n);
    }
    void Bool(const char* n, bool& v) {
        if (Expect(n, BT::Primitive, PT::Boolean)) Check(mView.ReadBool(n, v), n);
    }
    void String(const char* n, std::string& v) {
        if (Expect(n, BT::String, PT::None)) Check(mView.ReadString(n, v), n);
    }
    void IntArray(const char* n, std::vector<int32_t>& v) {
        if (Expect(n, BT::PrimitiveArray, PT::Int32)) Check(mView.ReadInt32Array(n, v), n);
    }
    void BoolArray(const char* n, std::vector<bool>& v) {
        if (Expect(n, BT::PrimitiveArray, PT::Boolean)) Check(mView.ReadBoolArray(n, v), n);
    }
    void CharArray(const char* n, std::vector<char16_t>& v) {
        if (Expect(n, BT::PrimitiveArray, PT::Char)) Check(mView.ReadCharArray(n, v), n);
    }
    void StringArray(const char* n, std::vector<std::string>& v) {
        if (Expect(n, BT::StringArray, PT::None)) Check(mView.ReadStringArray(n, v), n);
    }

    // After the visit: also false when the file holds a member the class lacks.
    bool Finish() {
        for (size_t i = 0; i < mSeen.size() && mError.empty(); ++i) {
            if (!mSeen[i]) mError = "member " + mView.MemberName(i) + " is not a field of " + mView.ClassName();
        }
        return Ok();
    }
    bool Ok() const { return mError.empty(); }
    const std::string& Error() const { return mError; }

private:
    // The field is there exactly once and, where the class record declares
    // types, declared as this kind.
    bool Expect(const char* name, BT type, PT primitive) {
        if (!mError.empty()) return false;
        size_t found = mSeen.size(), count = 0;
        for (size_t i = 0; i < mSeen.size(); ++i) {
            if (mView.MemberName(i) != name) continue;
            if (count++ == 0) found = i;
        }
        if (count == 0) return Fail(std::string("field ") + name + " is missing");
        if (count > 1) return Fail(std::string("field ") + name + " appears " + std::to_string(count) + " times");
        mSeen[found] = true;
        if (mView.HasMemberTypes() &&
            (mView.MemberType(found) != type || mView.MemberPrimitive(found) != primitive))
            return Fail(std::string("field ") + name + " is declared as another kind");
        return true;
    }
    bool Fail(const std::string& what) {
        mError = what;
        return false;
    }
    void Check(bool ok, const char* name) {
        if (!ok && mError.empty()) mError = std::string("field ") + name + " holds a value of another kind";
    }
    const nrbf::ClassView& mView;
    std::vector<bool> mSeen;
    std::string mError;
};

namespace SaveDataCodec {

template <class T>
std::vector<uint8_t> Encode(const T& record) {
    nrbf::ClassWriter w(T::CLASS_NAME);
    SaveFieldWriter fields(w);
    T::VisitFields(record, fields);
    return w.Finish();
}

// Decodes bytes into `out`. False, with the reason, for damaged data, an
// object of another class or a class record whose members are not exactly
// the fields of the class; `out` is then unchanged. Arrays shorter than the
// class uses today (older files) are read as they are; the records grow them.
template <class T>
bool Decode(const std::vector<uint8_t>& bytes, T& out, std::string& error) {
    nrbf::Document doc;
    if (!nrbf::Reader::Read(bytes.data(), bytes.size(), doc, error)) return false;
    nrbf::ClassView view(doc, *doc.Root());
    if (view.ClassName() != T::CLASS_NAME) {
        error = "holds an object of class '" + view.ClassName() + "', not " + T::CLASS_NAME;
        return false;
    }
    T record = out;
    SaveFieldReader fields(view);
    T::VisitFields(record, fields);
    if (!fields.Finish()) {
        error = fields.Error();
        return false;
    }
    out = std::move(record);
    return true;
}

} // namespace SaveDataCodec
