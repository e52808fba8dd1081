#pragma once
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
