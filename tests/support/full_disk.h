/*
 * Wraps SQLite's default VFS in a forwarding one that can be told to run out of space.
 * Constructing a FullDisk registers the wrapper as the default, and destroying it unregisters it.
 * A file opened meanwhile is a ShimFile whose method table leads to the shim functions, which find
 * the real file behind it and forward the call. Writes, truncations and shared-memory mapping
 * first look at one shared flag, set by fill() and cleared by empty(). The state is global, so one
 * FullDisk may live at a time, and a connection must be opened after it is built to go through it.
 */
#pragma once
#include <sqlite3.h>

#include <atomic>
#include <cstring>

// A disk that can be filled and emptied at will, for SQLite only: while it lives, it is SQLite's
// default file system, passing everything through to the real one except that, while full,
// writes, truncations and the growth of the shared-memory index fail as they do on a disk
// without space (SQLITE_FULL, SQLITE_IOERR_SHMSIZE). Reliable on any machine and leaves nothing
// mounted behind.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void fill() { setFull(true); }
    void empty() { setFull(false); }

private:
    static void setFull(bool full);
};

namespace full_disk_detail {

// Atomic, so that a test can flip it while another thread is inside SQLite.
inline std::atomic<bool> g_full{false};
inline sqlite3_vfs* g_real = nullptr;
// SQLite keeps the address it is given at registration, so this and the method table need static
// lifetime.
inline sqlite3_vfs g_vfs;
inline sqlite3_io_methods g_methods;

// SQLite allocates this as raw memory of szOsFile bytes and sees it as a sqlite3_file, so `base`
// has to stay the first member.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real; // lives right after this struct
};

inline sqlite3_file* realOf(sqlite3_file* file) {
    return reinterpret_cast<ShimFile*>(file)->real;
}

inline int shimClose(sqlite3_file* f) {
    sqlite3_file* real = realOf(f);
    return real->pMethods != nullptr ? real->pMethods->xClose(real) : SQLITE_OK;
}
// Reads ignore the flag: what is already stored stays readable on a full disk.
inline int shimRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    return realOf(f)->pMethods->xRead(realOf(f), out, amount, offset);
}
inline int shimWrite(sqlite3_file* f, const void* in, int amount, sqlite3_int64 offset) {
    if (g_full) {
        return SQLITE_FULL;
    }
    return realOf(f)->pMethods->xWrite(realOf(f), in, amount, offset);
}
inline int shimTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (g_full) {
        return SQLITE_FULL;
    }
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
inline int shimSync(sqlite3_file* f, int flags) {
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
inline int shimFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
inline int shimLock(sqlite3_file* f, int level) {
    return realOf(f)->pMethods->xLock(realOf(f), level);
}
inline int shimUnlock(sqlite3_file* f, int level) {
    return realOf(f)->pMethods->xUnlock(realOf(f), level);
}
inline int shimCheckReservedLock(sqlite3_file* f, int* out) {
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
inline int shimFileControl(sqlite3_file* f, int op, void* arg) {
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
inline int shimSectorSize(sqlite3_file* f) {
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}
inline int shimDeviceCharacteristics(sqlite3_file* f) {
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}
// While full, this fails before the real file is asked, whatever `extend` says.
inline int shimShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    if (g_full) {
        return SQLITE_IOERR_SHMSIZE;
    }
    return realOf(f)->pMethods->xShmMap(realOf(f), region, size, extend, out);
}
inline int shimShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
inline void shimShmBarrier(sqlite3_file* f) {
    realOf(f)->pMethods->xShmBarrier(realOf(f));
}
inline int shimShmUnmap(sqlite3_file* f, int deleteFlag) {
    return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag);
}

// Splits the block SQLite allocated into the shim and, right behind it, the real file's own
// structure, then lets the real VFS open the latter.
inline int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    // A null pMethods afterwards then means that the real open set up no file.
    std::memset(shim->real, 0, static_cast<std::size_t>(g_real->szOsFile));
    const int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
    // SQLite calls xClose after a failed open too if pMethods is set, so the shim shows methods
    // exactly when the real file has some.
    shim->base.pMethods = shim->real->pMethods != nullptr ? &g_methods : nullptr;
    return rc;
}
inline int shimDelete(sqlite3_vfs*, const char* name, int syncDir) {
    return g_real->xDelete(g_real, name, syncDir);
}
inline int shimAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_real->xAccess(g_real, name, flags, out);
}
inline int shimFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_real->xFullPathname(g_real, name, size, out);
}

// Finds the real default before registering the shim; looked up afterwards, the shim would find
// itself and forward calls to itself without end.
inline void install() {
    g_real = sqlite3_vfs_find(nullptr);
    // The copy takes over the path limit, the application data and the functions that are not
    // replaced below.
    g_vfs = *g_real;
    // Version 1 tells SQLite not to use the members later versions added to the structure.
    g_vfs.iVersion = 1;
    g_vfs.zName = "full-disk";
    // Room for both structures: with a 16-byte ShimFile and a real file of 120 bytes, SQLite
    // allocates 136.
    g_vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_real->szOsFile;
    g_vfs.pNext = nullptr;
    g_vfs.xOpen = shimOpen;
    g_vfs.xDelete = shimDelete;
    g_vfs.xAccess = shimAccess;
    g_vfs.xFullPathname = shimFullPathname;
    // Version 2 includes the shared-memory methods that WAL mode needs; the two null entries,
    // xFetch and xUnfetch, belong to version 3 and are not called.
    g_methods = sqlite3_io_methods{2,
                                   shimClose,
                                   shimRead,
                                   shimWrite,
                                   shimTruncate,
                                   shimSync,
                                   shimFileSize,
                                   shimLock,
                                   shimUnlock,
                                   shimCheckReservedLock,
                                   shimFileControl,
                                   shimSectorSize,
                                   shimDeviceCharacteristics,
                                   shimShmMap,
                                   shimShmLock,
                                   shimShmBarrier,
                                   shimShmUnmap,
                                   nullptr,
                                   nullptr};
    g_full = false;
    // The 1 makes it the default, so connections opened without naming a VFS use it.
    sqlite3_vfs_register(&g_vfs, 1);
}

} // namespace full_disk_detail

inline FullDisk::FullDisk() {
    full_disk_detail::install();
}

// Once the shim is unlinked, the VFS that was the default before it is the default again.
inline FullDisk::~FullDisk() {
    sqlite3_vfs_unregister(&full_disk_detail::g_vfs);
    full_disk_detail::g_full = false;
}

inline void FullDisk::setFull(bool full) {
    full_disk_detail::g_full = full;
}
