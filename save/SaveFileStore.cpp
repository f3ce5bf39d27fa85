#include "save/SaveFileStore.h"

#include <cerrno>
#include <cstring>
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
    if (!engine::DataFolder::Read(name, bytes)) {
        engine::DebugLog::Write("save: cannot read " + name);
        return false;
    }
    if (bytes.size() > MAX_FILE_BYTES) {
        engine::DebugLog::Write("save: cannot load " + name + ": file of " + std::to_string(bytes.size()) +
                                " bytes is too large");
        return false;
    }
    return true;
}

bool SaveFileStore::WriteTemp(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string temp = TempName(name);
    if (!engine::DataFolder::Write(temp, bytes, gDurable)) {
        engine::DebugLog::Write("save: cannot write " + temp);
        engine::DataFolder::Delete(temp);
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
                                    const std::vector<uint8_t>& bytes) {
    if (!WriteTemp(mainName, bytes)) return false;
    // The old backup is deleted first, so that neither rename replaces a
    // file (a rename over a file makes some file systems flush at once).
    if (engine::DataFolder::Exists(mainName) && engine::DataFolder::Exists(backupName))
        engine::DataFolder::Delete(backupName);
    if (engine::DataFolder::Exists(mainName) && !engine::DataFolder::Move(mainName, backupName)) {
        engine::DebugLog::Write("save: cannot turn " + mainName + " into its backup");
        engine::DataFolder::Delete(TempName(mainName));
        return false;
    }
    if (!engine::DataFolder::Move(TempName(mainName), mainName)) {
        // The previous content is the backup now, which the next start loads.
        engine::DebugLog::Write("save: cannot put " + mainName + " in place");
        engine::DataFolder::Delete(TempName(mainName));
        return false;
    }
    SyncFolder();
    return true;
}
