#pragma once
#include "save/nrbf/NrbfTypes.h"

#include <cstdint>
#include <string>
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

    explicit ClassWriter(std::string className, std::string libraryName = LIBRARY_NAME);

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
    using Payload = std::variant<uint64_t, std::string, std::vector<int32_t>, std::vector<bool>,
                                 std::vector<char16_t>, std::vector<std::string>>;
    struct Member {
        std::string name;
        BinaryType type;
        PrimitiveType primitive; // Primitive and PrimitiveArray members
        Payload payload;
    };

    std::string mClassName;
    std::string mLibraryName;
    std::vector<Member> mMembers;
};

} // namespace nrbf
