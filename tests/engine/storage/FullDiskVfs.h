// A disk with no room left, for the SQLite files of this process: while a FullDisk lives, every write and
// every growth of the memory SQLite shares beside a file in WAL mode fails as it does on a full disk, and
// reading still works; once it is gone there is room again. No mount and no root needed.
#pragma once

#include <sqlite3.h>

#include <cstring>

namespace test
{

class FullDisk
{
public:
    // `full`: whether the disk is full from the start; a disk with room yet lets a test open its files
    // through this one and fill the disk later (SetFull).
    explicit FullDisk(bool full = true)
    {
        sqlite3_initialize();
        // Made once and never taken away: a connection opened through it keeps it until it closes, which
        // may be after this guard is gone (the disk then has room again).
        static sqlite3_vfs* const vfs = []
        {
            s_real = sqlite3_vfs_find(nullptr);
            static sqlite3_vfs wrapped = *s_real;
            wrapped.zName = "quindle-full-disk";
            wrapped.szOsFile = static_cast<int>(sizeof(File)) + s_real->szOsFile;
            wrapped.xOpen = &Open;
            wrapped.pNext = nullptr;
            return &wrapped;
        }();
        sqlite3_vfs_register(vfs, 1);
        s_full = full;
    }
    void SetFull(bool full) { s_full = full; }
    ~FullDisk()
    {
        s_full = false;
        sqlite3_vfs_register(s_real, 1);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    struct File
    {
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Close(sqlite3_file* f)
    {
        sqlite3_file* r = Real(f);
        return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
    }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at)
    {
        return Real(f)->pMethods->xRead(Real(f), p, n, at);
    }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at)
    {
        return s_full ? SQLITE_FULL : Real(f)->pMethods->xWrite(Real(f), p, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size)
    {
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size)
    {
        return Real(f)->pMethods->xFileSize(Real(f), size);
    }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out)
    {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg)
    {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f)
    {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    }
    // A full tmpfs fails here: the shared memory is written page by page as it grows.
    static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
    {
        if (extend && s_full)
        {
            *out = nullptr;
            return SQLITE_IOERR_SHMSIZE;
        }
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags)
    {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag)
    {
        return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
    }
    static int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out)
    {
        return Real(f)->pMethods->xFetch(Real(f), at, n, out);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p)
    {
        return Real(f)->pMethods->xUnfetch(Real(f), at, p);
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
    {
        static const sqlite3_io_methods methods = {3,
                                                   &Close,
                                                   &Read,
                                                   &Write,
                                                   &Truncate,
                                                   &Sync,
                                                   &FileSize,
                                                   &Lock,
                                                   &Unlock,
                                                   &CheckReservedLock,
                                                   &FileControl,
                                                   &SectorSize,
                                                   &DeviceCharacteristics,
                                                   &ShmMap,
                                                   &ShmLock,
                                                   &ShmBarrier,
                                                   &ShmUnmap,
                                                   &Fetch,
                                                   &Unfetch};
        File* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        std::memset(file->real, 0, static_cast<std::size_t>(s_real->szOsFile));
        const int rc = s_real->xOpen(s_real, name, file->real, flags, outFlags);
        file->base.pMethods = file->real->pMethods ? &methods : nullptr;
        return rc;
    }

    static inline sqlite3_vfs* s_real = nullptr;
    static inline bool s_full = false;
};

} // namespace test
