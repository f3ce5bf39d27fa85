#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The application's data folder, where saves, the debug log and screenshots
// live. Paths given to the operations are names inside the folder; a name
// that would leave the folder (absolute, or with a ".." part) is refused.
class DataFolder {
public:
    // Sets the folder (created if missing). Default: $XDG_DATA_HOME/tocklark,
    // or ~/.local/share/tocklark.
    static void SetPath(const std::string& dir);
    static const std::string& GetPath();
    static std::string DefaultPath();
    // The full path of a name inside the folder ("" when the name is refused).
    static std::string FullPath(const std::string& name);

    static bool Exists(const std::string& name);
    static bool Delete(const std::string& name);
    // Renames within the folder, replacing the target if it exists.
    static bool Move(const std::string& from, const std::string& to);
    // Reads the whole file; false when it is missing or unreadable.
    static bool Read(const std::string& name, std::vector<uint8_t>& out);
    // Creates or replaces the file with these bytes. With durable, the bytes
    // are flushed to the disk before returning.
    static bool Write(const std::string& name, const std::vector<uint8_t>& bytes,
                      bool durable = false);
};

} // namespace engine
