// SPDX-License-Identifier: MIT
#include "save/SaveFileStore.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

namespace {
bool gDurable = true;
int gBatchDepth = 0;
bool gFolderSyncPending = false;
long gFolderSyncCount = 0;
} // namespace

SaveFileStore::Batch::Batch() {
    ++gBatchDepth;
}

SaveFileStore::Batch::~Batch() {
    if (--gBatchDepth > 0 || !gFolderSyncPending) return;
    gFolderSyncPending = false;
    SyncFolder();
}

long SaveFileStore::GetFolderSyncCount() {
    return gFolderSyncCount;
}

void SaveFileStore::SetDurable(bool durable) {
    gDurable = durable;
}

bool SaveFileStore::IsDurable() {
    return gDurable;
}

bool SaveFileStore::ReadBytes(const std::string& name, std::vector<uint8_t>& bytes) {
    std::string error;
    using Status = engine::DataFolder::ReadStatus;
    switch (engine::DataFolder::ReadRegular(name, MAX_FILE_BYTES, bytes, error)) {
    case Status::Ok: return true;
    case Status::Missing: return false;
    case Status::Failed: engine::DebugLog::Write("save: cannot read " + name + ": " + error); return false;
    case Status::NotRegular:
    case Status::TooLarge: engine::DebugLog::Write("save: cannot load " + name + ": " + error); return false;
    }
    return false;
}

namespace {
// A regular file under that name itself, not a link to one.
bool IsPlainFile(const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(engine::DataFolder::FullPath(name), ec));
}
} // namespace

bool SaveFileStore::WriteTemp(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string temp = TempName(name);
    // Whatever has the temporary name is left over from a write that was
    // cut off, or is no file of ours at all: a FIFO there would block, and
    // a link (to a file or to nothing) would never be written through.
    if (engine::DataFolder::NameInUse(temp) && !IsPlainFile(temp)) {
        engine::DebugLog::Write("save: removing " + temp + ", which is not a regular file");
        engine::DataFolder::Delete(temp);
    }
    if (!engine::DataFolder::Write(temp, bytes, gDurable)) {
        engine::DebugLog::Write("save: cannot write " + temp);
        if (engine::DataFolder::Exists(temp)) engine::DataFolder::Delete(temp);
        return false;
    }
    return true;
}

void SaveFileStore::SyncFolder() {
    if (!gDurable) return;
    if (gBatchDepth > 0) {
        gFolderSyncPending = true;
        return;
    }
    ++gFolderSyncCount;
    // The renames are only lasting once the folder's entries reach the disk.
    int fd = ::open(engine::DataFolder::GetPath().c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        engine::DebugLog::Write(std::string("save: cannot open the data folder to flush it: ") + std::strerror(errno));
        return;
    }
    if (::fsync(fd) != 0)
        engine::DebugLog::Write(std::string("save: cannot flush the data folder: ") + std::strerror(errno));
    ::close(fd);
}

bool SaveFileStore::WriteReplacing(const std::string& name, const std::vector<uint8_t>& bytes) {
    if (!WriteTemp(name, bytes)) return false;
    if (!engine::DataFolder::Move(TempName(name), name)) {
        engine::DebugLog::Write("save: cannot put " + name + " in place");
        engine::DataFolder::Delete(TempName(name));
        return false;
    }
    SyncFolder();
    return true;
}

bool SaveFileStore::WriteWithBackup(const std::string& mainName, const std::string& backupName,
                                    const std::vector<uint8_t>& bytes, bool keepBackup) {
    if (!WriteTemp(mainName, bytes)) return false;
    bool rotate = !keepBackup && engine::DataFolder::Exists(mainName);
    if (keepBackup && engine::DataFolder::NameInUse(mainName) && !engine::DataFolder::Exists(mainName)) {
        // A FIFO or an empty folder in the main file's place: cleared, so
        // that the new main file can take it.
        engine::DebugLog::Write("save: removing " + mainName + ", which is not a regular file");
        engine::DataFolder::Delete(mainName);
    }
    if (rotate && engine::DataFolder::NameInUse(backupName)) {
        // The old backup is deleted first, so that neither rename replaces a
        // file (a rename over a file makes some file systems flush at once).
        if (!engine::DataFolder::Delete(backupName)) {
            // Something that cannot be removed (a folder with content) holds
            // the backup's name: the main file is replaced without a backup
            // rather than never saved again.
            engine::DebugLog::Write("save: cannot clear " + backupName + "; " + mainName +
                                    " is replaced without keeping a backup");
            rotate = false;
        }
    }
    if (rotate && !engine::DataFolder::Move(mainName, backupName)) {
        engine::DebugLog::Write("save: cannot turn " + mainName + " into its backup");
        engine::DataFolder::Delete(TempName(mainName));
        return false;
    }
    if (!engine::DataFolder::Move(TempName(mainName), mainName)) {
        // After a rotation the previous content is the backup, which the next
        // start loads; without one the main file is as it was.
        engine::DebugLog::Write("save: cannot put " + mainName + " in place");
        engine::DataFolder::Delete(TempName(mainName));
        return false;
    }
    SyncFolder();
    return true;
}
