#pragma once

#include <cstdint>
#include <string>

struct sqlite3_vfs;

/// SQLite's access to the disk, as the save sees it. SQLite takes a read that the disk fails (an I/O error) for a file
/// whose pages do not hold together, and answers that it is damaged; the save tells the two apart by counting the
/// reads that failed.
namespace torvane::savedisk {

/// Puts a thin layer over SQLite's default access to files that counts the reads that fail; once in a process, before
/// the first database is opened.
void watchReads();

/// The access to files beneath the layer: the system's, or one that stands in for it. Files opened from now on reach
/// the disk through `files`.
sqlite3_vfs* filesBeneath();
void setFilesBeneath(sqlite3_vfs* files);

/// How many reads of any file that SQLite opened have failed since the process started. A read cut short by the end
/// of the file is none: SQLite asks for those and fills them with zeros.
std::uint64_t failedReads();

/// What the system said of the last read that failed, such as "Input/output error"; empty when it said nothing.
std::string lastReadFailure();

} // namespace torvane::savedisk
