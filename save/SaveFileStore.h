// SPDX-License-Identifier: MIT
#pragma once
#include "engine/DataFolder.h"
#include "engine/DebugLog.h"
#include "save/SaveDataCodec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Save files on disk. Names are inside the data folder. A write never leaves
// a torn main file: the new bytes go to "<main>.tmp" in the same folder and
// are flushed to the disk, then the old backup is deleted, the main file is
// renamed to the backup name and the temporary file to the main name, and
// the folder itself is flushed. A crash at any point leaves either the old
// main file or, between the two renames, the old main file as the backup,
// which the next start loads.
class SaveFileStore {
public:
    // A save file larger than this is damage, not a record. The size is
    // checked before the file is read.
    static constexpr size_t MAX_FILE_BYTES = 1u << 20;

    // Off only for measurements and tests that need speed over durability.
    static void SetDurable(bool durable);
    static bool IsDurable();

    static std::string TempName(const std::string& name) { return name + ".tmp"; }

    // Nothing when no file exists; nothing, with the reason in the debug
    // log, when it cannot be read, is no regular file, is over the size
    // limit, is damaged or holds another class. Fields the file lacks (an
    // older layout) are loaded at their defaults and named in the log.
    template <class T>
    static std::optional<T> Load(const std::string& name);

    // Replaces the file at `name` with these bytes through a temporary file.
    static bool WriteReplacing(const std::string& name, const std::vector<uint8_t>& bytes);
    // The main file becomes the backup, the bytes the new main file. With
    // keepBackup (the main file was unusable when it was loaded) the main
    // file is replaced and the backup stays as it is: a damaged file never
    // takes the place of a good backup.
    static bool WriteWithBackup(const std::string& mainName, const std::string& backupName,
                                const std::vector<uint8_t>& bytes, bool keepBackup = false);

    // Several files written together: while a batch is open, the folder is
    // flushed once when the outermost batch closes instead of after every
    // file. Each file is still replaced only after its new bytes reached the
    // disk, so a crash leaves every file either old or new, as without it.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    // How many times the data folder was flushed (for tests of the batching).
    static long GetFolderSyncCount();

private:
    // False when there is nothing to decode; logs why, except for a missing file.
    static bool ReadBytes(const std::string& name, std::vector<uint8_t>& bytes);
    static bool WriteTemp(const std::string& name, const std::vector<uint8_t>& bytes);
    static void SyncFolder();
};

template <class T>
std::optional<T> SaveFileStore::Load(const std::string& name) {
    std::vector<uint8_t> bytes;
    if (!ReadBytes(name, bytes)) return std::nullopt;
    T record;
    std::string error;
    std::vector<std::string> missing;
    if (!SaveDataCodec::Decode(bytes, record, error, &missing)) {
        engine::DebugLog::Write("save: cannot load " + name + ": " + error);
        return std::nullopt;
    }
    if (!missing.empty()) {
        std::string list;
        for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
        engine::DebugLog::Write("save: " + name + " has no " + list + ": loaded at the defaults");
    }
    return record;
}
