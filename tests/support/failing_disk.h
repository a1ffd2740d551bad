#pragma once

#include <filesystem>

namespace test {

// Fails SQLite's writes, or its reads, of one database, its log and its index with an I/O error, as a failing disk
// would: the Nth from now, alone or with every one after it. A read fails as the file system answers a disk's EIO. A
// write is a write or a truncation of a file, or a mapping of the index that may grow it. Connections opened while it
// lasts hear no more faults once it is gone.
class FailingDisk {
public:
    enum class Fault { Once, Lasting };
    enum class Failing { Writes, Reads };

    FailingDisk(const std::filesystem::path& database, int nth, Fault fault, Failing failing = Failing::Writes);
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    // How many have been failed so far.
    int Failures() const;
};

}  // namespace test
