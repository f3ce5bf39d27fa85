// SPDX-License-Identifier: MIT
#pragma once
#include "save/nrbf/NrbfTypes.h"

#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Writes one object of a named class as a complete stream of the binary
// object serialization format, laid out as standard writers lay it out:
// stream header (root 1, header -1, version 1.0), the library record (id 2),
// the class record with members and types (id 1, library 2), the member
// values (primitives in place, strings as string records, arrays as
// references), then each referenced array in member order, then the end
// record. Object ids after 2 are given in the order objects are first met.
// Equal strings are written once and referred to afterwards. An empty array
// is written as null (readers see an absent array, which every record treats
// like an empty one).
namespace nrbf {

class ClassWriter {
public:
    static constexpr const char* LIBRARY_NAME = "Tocklark";

    // Copies: every name and value given is copied, so they may be
    // temporaries. References: only pointers to them are kept, so the names,
    // the class and library names and every string and array given must
    // live, unchanged, until Finish (the save codec writes a record it holds
    // that way, without copying its arrays twice).
    enum class Keep : uint8_t { Copies, References };

    explicit ClassWriter(std::string_view className, std::string_view libraryName = LIBRARY_NAME,
                         Keep keep = Keep::Copies);
    ClassWriter(const ClassWriter&) = delete;
    ClassWriter& operator=(const ClassWriter&) = delete;

    // Room for this many members, when the caller knows.
    void Reserve(size_t members) { mMembers.reserve(members); }

    void AddInt32(const char* name, int32_t v);
    void AddInt64(const char* name, int64_t v);
    void AddBool(const char* name, bool v);
    void AddSingle(const char* name, float v);
    void AddChar(const char* name, char16_t v);
    void AddString(const char* name, const std::string& v);
    void AddInt32Array(const char* name, const std::vector<int32_t>& v);
    void AddBoolArray(const char* name, const std::vector<bool>& v);
    void AddCharArray(const char* name, const std::vector<char16_t>& v);
    void AddStringArray(const char* name, const std::vector<std::string>& v);

    std::vector<uint8_t> Finish() const;

private:
    struct Member {
        std::string_view name;
        BinaryType type;
        PrimitiveType primitive; // Primitive and PrimitiveArray members
        uint64_t bits = 0;       // Primitive members
        // String: a std::string; arrays: the std::vector of their kind.
        const void* payload = nullptr;
    };
    using Copy = std::variant<std::string, std::vector<int32_t>, std::vector<bool>, std::vector<char16_t>,
                              std::vector<std::string>>;

    std::string_view KeepName(const char* name);
    template <class T>
    const void* KeepValue(const T& v);
    // An upper bound of the stream's length.
    size_t SizeBound() const;

    Keep mKeep;
    std::string mOwnedClassName, mOwnedLibraryName;
    std::string_view mClassName, mLibraryName;
    std::vector<Member> mMembers;
    // With Keep::Copies: the names and values, at addresses that never move
    // (and no storage at all until the first).
    std::forward_list<std::string> mNames;
    std::forward_list<Copy> mCopies;
};

} // namespace nrbf
