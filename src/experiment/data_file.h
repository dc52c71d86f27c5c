#pragma once
// Data files only grow: a file is opened for appending (created when missing, never
// truncated), and every record reaches the operating system in one write at the moment
// it is written, so a killed process loses nothing already recorded. A line left open by
// a record is simply the file's own tail, so it survives closing and reopening.
//
// Failures are returned (false or no value) with an error text naming the path; nothing
// is dropped silently.
#include <sys/types.h>

#include <string>
#include <string_view>

#include "experiment/record.h"

namespace records {

class DataFile {
public:
    DataFile() = default;
    ~DataFile();  // closes (and syncs) a file still open; its error is lost, so close() first
    DataFile(DataFile&& other) noexcept;
    DataFile& operator=(DataFile&& other) noexcept;
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Opens `path` for appending, creating its missing folders first (the Output folder).
    // A file already open in this object is closed before.
    [[nodiscard]] bool open(const std::string& path);
    // As open, for a file a run starts on: when the file is not empty and does not end
    // with a line end (only a killed run leaves one so), CR LF is written first, so the
    // run's lines start on a line of their own. repairedLine() tells whether it was needed.
    [[nodiscard]] bool openOnOwnLine(const std::string& path);
    bool repairedLine() const { return repaired_; }
    // Whether the file was missing or empty when it was opened.
    bool wasEmpty() const { return sizeAtOpen_ <= 0; }
    // Writes the encoded record with one write call. Fails for a file that is not open,
    // a record that is not well formed, and a failed or short write. A short write (a
    // full disk) is cut back to the file's length before it, so no part of a record stays.
    [[nodiscard]] bool write(const Record& record);
    // The same for bytes already encoded (the lines of the tables).
    [[nodiscard]] bool writeBytes(std::string_view bytes);
    // Hands what was written to the disk (fsync).
    [[nodiscard]] bool sync();
    // Syncs and closes. Closing writes nothing: an open line stays open. Closing a file
    // that is not open does nothing and succeeds.
    [[nodiscard]] bool close();
    // Takes back everything written since open (a start that was refused): the file is
    // cut back to its length before, or removed when this open created it, then closed.
    void discard();

    bool isOpen() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    // The text of the last failure, naming the path.
    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& what, int errnum);

    int fd_ = -1;
    bool repaired_ = false;
    off_t sizeAtOpen_ = -1;  // -1: the file did not exist before open
    std::string path_;
    std::string error_;
    std::string buffer_;  // reused for each record's bytes
};

// The system's write, replaceable by tests to play a full disk (a write that stops short,
// then ENOSPC). Returns the call that was installed before; nullptr restores ::write.
using WriteCall = ssize_t (*)(int fd, const void* data, size_t size);
WriteCall installWriteCall(WriteCall call);

}  // namespace records
