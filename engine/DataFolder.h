// SPDX-License-Identifier: MIT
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
    // Sets the folder (created if missing, with any missing parents, 0700).
    // Default: $XDG_DATA_HOME/tocklark, or ~/.local/share/tocklark.
    static void SetPath(const std::string& dir);
    static const std::string& GetPath();
    static std::string DefaultPath();
    // The full path of a name inside the folder ("" when the name is refused).
    static std::string FullPath(const std::string& name);

    // A regular file of that name is there.
    static bool Exists(const std::string& name);
    // Anything of that name is there (a file, a folder, a FIFO, a link).
    static bool NameInUse(const std::string& name);
    static bool Delete(const std::string& name);
    // Renames within the folder, replacing the target if it exists.
    static bool Move(const std::string& from, const std::string& to);
    // Reads the whole file; false when it is missing or unreadable.
    static bool Read(const std::string& name, std::vector<uint8_t>& out);

    enum class ReadStatus { Ok, Missing, NotRegular, TooLarge, Failed };
    // Reads a regular file of at most maxBytes. The size is checked before
    // anything is read, and the file is opened without blocking, so a FIFO
    // or a device of that name is refused (NotRegular), never waited on.
    // `error` gets the system's text for Failed, a description otherwise.
    static ReadStatus ReadRegular(const std::string& name, size_t maxBytes, std::vector<uint8_t>& out,
                                  std::string& error);
    // Creates or replaces the file with these bytes. With durable, the bytes
    // are flushed to the disk before returning. Only a regular file is
    // written: a FIFO, device, folder or link of that name fails the write
    // at once, without blocking.
    static bool Write(const std::string& name, const std::vector<uint8_t>& bytes,
                      bool durable = false);
    // Grows by one with every write, move and delete done here, so that a
    // back end whose files live in memory until flushed (the browser's)
    // knows when there is something to flush.
    static uint64_t ChangeCount();
};

} // namespace engine
