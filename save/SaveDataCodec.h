// SPDX-License-Identifier: MIT
#pragma once
#include "save/nrbf/NrbfDocument.h"
#include "save/nrbf/NrbfReader.h"
#include "save/nrbf/NrbfWriter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Turns a saved record into the bytes of its file and back. Every record
// class names itself (static CLASS_NAME) and lists its saved fields once, in
// file order, through a static template
//     template <class Self, class V> static void VisitFields(Self& s, V& v);
// calling v.Int / v.Bool / v.String / v.IntArray / v.BoolArray /
// v.CharArray / v.StringArray with each field's name (a string literal) and
// the field itself. The same list drives writing and reading, so the file
// layout cannot drift from the class.

// Writes the visited fields into a class record. The writer keeps references
// to the names and fields (no temporaries) until the stream is finished.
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

// Reads the visited fields from a decoded class instance. Every member of
// the class record must be a field of the class: under its own name, once,
// of its own kind. A member the class lacks, or one of another kind, is a
// damaged file (a renamed member is both). A field the record does not
// carry keeps its default: that is an older or narrower layout of the
// class, such as a file written before the field was added.
//
// InOrder expects the layout every writer of these files gives, the members
// in the order of the fields, and stops at the first difference (Finish is
// then false, with no reason: read the file again Exhaustively). Exhaustive
// looks up every field among all the members and names what is wrong. What
// reads in order reads the same exhaustively (its members are the class's
// fields, each once); what does not is read again exhaustively, which also
// takes the members of other writers' layouts in any order.
class SaveFieldReader {
public:
    using BT = nrbf::BinaryType;
    using PT = nrbf::PrimitiveType;
    enum class Mode : uint8_t { InOrder, Exhaustive };
    SaveFieldReader(const nrbf::ClassView& v, Mode mode)
        : mView(v), mMode(mode), mSeen(mode == Mode::Exhaustive ? v.MemberCount() : 0, false) {}
    void Int(const char* n, int32_t& v) {
        size_t i;
        if (Expect(n, BT::Primitive, PT::Int32, i)) Check(mView.ReadInt32At(i, v), n);
    }
    void Long(const char* n, int64_t& v) {
        size_t i;
        if (Expect(n, BT::Primitive, PT::Int64, i)) Check(mView.ReadInt64At(i, v), n);
    }
    void Bool(const char* n, bool& v) {
        size_t i;
        if (Expect(n, BT::Primitive, PT::Boolean, i)) Check(mView.ReadBoolAt(i, v), n);
    }
    void String(const char* n, std::string& v) {
        size_t i;
        if (Expect(n, BT::String, PT::None, i)) Check(mView.ReadStringAt(i, v), n);
    }
    void IntArray(const char* n, std::vector<int32_t>& v) {
        size_t i;
        if (Expect(n, BT::PrimitiveArray, PT::Int32, i)) Check(mView.ReadInt32ArrayAt(i, v), n);
    }
    void BoolArray(const char* n, std::vector<bool>& v) {
        size_t i;
        if (Expect(n, BT::PrimitiveArray, PT::Boolean, i)) Check(mView.ReadBoolArrayAt(i, v), n);
    }
    void CharArray(const char* n, std::vector<char16_t>& v) {
        size_t i;
        if (Expect(n, BT::PrimitiveArray, PT::Char, i)) Check(mView.ReadCharArrayAt(i, v), n);
    }
    void StringArray(const char* n, std::vector<std::string>& v) {
        size_t i;
        if (Expect(n, BT::StringArray, PT::None, i)) Check(mView.ReadStringArrayAt(i, v), n);
    }

    // After the visit: also false when the file holds a member the class lacks.
    bool Finish() {
        if (mMode == Mode::InOrder) {
            if (!mFailed && mNext != mView.MemberCount()) mFailed = true;
            return !mFailed;
        }
        for (size_t i = 0; i < mSeen.size() && mError.empty(); ++i) {
            if (!mSeen[i]) mError = "member " + std::string(mView.MemberName(i)) + " is not a field of " +
                                    std::string(mView.ClassName());
        }
        return Ok();
    }
    bool Ok() const { return !mFailed && mError.empty(); }
    // Exhaustive only: what is wrong.
    const std::string& Error() const { return mError; }
    // Exhaustive only: the fields the record does not carry, in field order.
    const std::vector<std::string>& Missing() const { return mMissing; }

private:
    // The field is there exactly once and, where the class record declares
    // types, declared as this kind; `at` is its position.
    // (The names are the literals of VisitFields: as views their lengths are
    // known where the field is visited.)
    bool Expect(std::string_view name, BT type, PT primitive, size_t& at) {
        if (mFailed || !mError.empty()) return false;
        if (mMode == Mode::InOrder) {
            if (mNext >= mView.MemberCount() || mView.MemberName(mNext) != name) return Stop();
            at = mNext++;
            if (mView.HasMemberTypes() && (mView.MemberType(at) != type || mView.MemberPrimitive(at) != primitive))
                return Stop();
            return true;
        }
        size_t found = mSeen.size(), count = 0;
        for (size_t i = 0; i < mSeen.size(); ++i) {
            if (mView.MemberName(i) != name) continue;
            if (count++ == 0) found = i;
        }
        if (count == 0) {
            mMissing.emplace_back(name);
            return false;
        }
        if (count > 1) return Fail("field " + std::string(name) + " appears " + std::to_string(count) + " times");
        mSeen[found] = true;
        if (mView.HasMemberTypes() &&
            (mView.MemberType(found) != type || mView.MemberPrimitive(found) != primitive))
            return Fail("field " + std::string(name) + " is declared as another kind");
        at = found;
        return true;
    }
    bool Stop() {
        mFailed = true;
        return false;
    }
    bool Fail(const std::string& what) {
        mError = what;
        return false;
    }
    void Check(bool ok, const char* name) {
        if (ok) return;
        if (mMode == Mode::InOrder) Stop();
        else if (mError.empty()) mError = std::string("field ") + name + " holds a value of another kind";
    }
    const nrbf::ClassView& mView;
    Mode mMode;
    size_t mNext = 0;     // InOrder: the member the next field must be
    bool mFailed = false; // InOrder: the file differs from the class
    std::vector<bool> mSeen;
    std::string mError;
    std::vector<std::string> mMissing;
};

// Counts the visited fields.
struct SaveFieldCounter {
    size_t count = 0;
    template <class N, class V>
    void Int(N, const V&) { ++count; }
    template <class N, class V>
    void Long(N, const V&) { ++count; }
    template <class N, class V>
    void Bool(N, const V&) { ++count; }
    template <class N, class V>
    void String(N, const V&) { ++count; }
    template <class N, class V>
    void IntArray(N, const V&) { ++count; }
    template <class N, class V>
    void BoolArray(N, const V&) { ++count; }
    template <class N, class V>
    void CharArray(N, const V&) { ++count; }
    template <class N, class V>
    void StringArray(N, const V&) { ++count; }
};

namespace SaveDataCodec {

// The document each thread decodes into, its storage kept from one file to
// the next.
inline nrbf::Document& ScratchDocument() {
    thread_local nrbf::Document doc;
    return doc;
}

// The writer keeps references to the record's names and fields: the record
// outlives the call, and its arrays are copied once, into the stream.
template <class T>
std::vector<uint8_t> Encode(const T& record) {
    nrbf::ClassWriter w(T::CLASS_NAME, nrbf::ClassWriter::LIBRARY_NAME, nrbf::ClassWriter::Keep::References);
    SaveFieldCounter counter;
    T::VisitFields(record, counter);
    w.Reserve(counter.count);
    SaveFieldWriter fields(w);
    T::VisitFields(record, fields);
    return w.Finish();
}

// Decodes bytes into `out`. False, with the reason, for damaged data, an
// object of another class or a class record with a member that is not a
// field of the class (or of another kind); `out` is then unchanged. Fields
// the record lacks keep the values `out` had (its defaults), and are named
// in `missing` when it is given. Arrays shorter than the class uses today
// (older files) are read as they are; the records grow them.
template <class T>
bool Decode(const std::vector<uint8_t>& bytes, T& out, std::string& error,
            std::vector<std::string>* missing = nullptr) {
    nrbf::Document& doc = ScratchDocument();
    if (!nrbf::Reader::Read(bytes.data(), bytes.size(), doc, error)) return false;
    nrbf::ClassView view(doc, *doc.Root());
    if (view.ClassName() != T::CLASS_NAME) {
        error = "holds an object of class '" + std::string(view.ClassName()) + "', not " + T::CLASS_NAME;
        return false;
    }
    T record = out;
    {
        SaveFieldReader fields(view, SaveFieldReader::Mode::InOrder);
        T::VisitFields(record, fields);
        if (fields.Finish()) {
            out = std::move(record);
            return true;
        }
    }
    // Not laid out field for field: the exhaustive reading says why, or
    // takes the members in another order.
    record = out;
    SaveFieldReader fields(view, SaveFieldReader::Mode::Exhaustive);
    T::VisitFields(record, fields);
    if (!fields.Finish()) {
        error = fields.Error();
        return false;
    }
    if (missing) *missing = fields.Missing();
    out = std::move(record);
    return true;
}

} // namespace SaveDataCodec
