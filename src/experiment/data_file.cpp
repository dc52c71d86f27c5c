/*
 * Appends records to a file through a raw descriptor, with no buffer in the process that a kill
 * could lose. open() notes the file's earlier length and takes the descriptor, write() encodes a
 * record and hands it to writeBytes(), and close() syncs and gives the descriptor up. An fd_ of -1
 * means that nothing is open, and the writing and closing methods test for it first. Failures go
 * through fail(), which stores the text and returns false, so a method can return its result
 * directly.
 */
#include "experiment/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace records {

namespace {

std::string reason(int errnum) { return std::generic_category().message(errnum); }

// Shared by all DataFile objects; null means the system's own write.
WriteCall writeCall = nullptr;

}  // namespace

DataFile::~DataFile() { (void)close(); }

WriteCall installWriteCall(WriteCall call) {
    const WriteCall before = writeCall;
    writeCall = call;
    return before;
}

// The source must give up its descriptor, or both destructors would close the same one. buffer_ is
// left behind because it holds nothing between writes.
DataFile::DataFile(DataFile&& other) noexcept
    : fd_(other.fd_),
      repaired_(other.repaired_),
      sizeAtOpen_(other.sizeAtOpen_),
      path_(std::move(other.path_)),
      error_(std::move(other.error_)) {
    other.fd_ = -1;
}

DataFile& DataFile::operator=(DataFile&& other) noexcept {
    // Without this test, assigning an object to itself would close its own file.
    if (this != &other) {
        (void)close();
        fd_ = other.fd_;
        repaired_ = other.repaired_;
        sizeAtOpen_ = other.sizeAtOpen_;
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
        other.fd_ = -1;
    }
    return *this;
}

bool DataFile::fail(const std::string& what, int errnum) {
    error_ = what;
    // An errnum of 0 means that the system gave no reason, and the text then stands alone.
    if (errnum != 0) error_ += ": " + reason(errnum);
    return false;
}

bool DataFile::open(const std::string& path) {
    // When closing the earlier file fails, path_ and the error still name that file, and the new
    // one is not opened.
    if (isOpen() && !close()) return false;
    path_ = path;
    error_.clear();
    repaired_ = false;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) return fail("Cannot create the folder " + folder.string(), ec.value());
    }
    // The length has to be taken before opening, since O_CREAT would make a missing file look like
    // an empty one.
    struct stat before {};
    sizeAtOpen_ = ::stat(path.c_str(), &before) == 0 ? before.st_size : -1;
    int fd;
    do {
        // O_APPEND puts each write at the file's end, and reading is asked for so that
        // openOnOwnLine can look at the last byte.
        fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        // A file that may be written but not read is still a data file; its end is then
        // taken as whole (openOnOwnLine cannot look at it).
        if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return fail("Cannot open " + path + " for appending", errno);
    fd_ = fd;
    return true;
}

// A failure after open() has succeeded leaves the file open; the caller has to close or discard
// it, or let the destructor do so.
bool DataFile::openOnOwnLine(const std::string& path) {
    if (!open(path)) return false;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return fail("Cannot read the size of " + path_, errno);
    // A pipe or device has no tail to inspect, and an empty file has no unfinished line.
    if (!S_ISREG(st.st_mode) || st.st_size == 0) return true;
    char last = 0;
    ssize_t got;
    do {
        // A file of 120 bytes is read at offset 119.
        got = ::pread(fd_, &last, 1, st.st_size - 1);
    } while (got < 0 && errno == EINTR);
    if (got < 0 && errno == EBADF) return true;  // opened for writing only
    if (got != 1) return fail("Cannot read the end of " + path_, got < 0 ? errno : 0);
    if (last == '\n') return true;
    if (!write({blankLine()})) return false;
    // sizeAtOpen_ keeps the length from before this repair, so discard() takes the added line end
    // back too.
    repaired_ = true;
    return true;
}

bool DataFile::sync() {
    if (!isOpen()) return fail(path_.empty() ? "No data file is open" : path_ + " is not open", 0);
    // fsync answers EINVAL for things that cannot be synced, such as a pipe; that counts as
    // success here.
    if (::fsync(fd_) != 0 && errno != EINVAL) return fail("Cannot sync " + path_, errno);
    return true;
}

bool DataFile::write(const Record& record) {
    if (!isOpen()) return fail(path_.empty() ? "No data file is open" : path_ + " is not open", 0);
    if (!record.wellFormed())
        return fail("A record for " + path_ + " is empty or ends its line before its last item", 0);
    buffer_.clear();
    appendEncoded(buffer_, record);
    return writeBytes(buffer_);
}

bool DataFile::writeBytes(std::string_view bytes) {
    if (!isOpen()) return fail(path_.empty() ? "No data file is open" : path_ + " is not open", 0);
    ssize_t written;
    do {
        // An interrupted call that returns -1 has written nothing, so repeating it cannot double a
        // record. A short write is not continued.
        written = writeCall ? writeCall(fd_, bytes.data(), bytes.size()) : ::write(fd_, bytes.data(), bytes.size());
    } while (written < 0 && errno == EINTR);
    if (written < 0) return fail("Cannot write to " + path_, errno);
    if (static_cast<size_t>(written) == bytes.size()) return true;
    // A full disk takes part of a record: the part is cut off again, so that the file ends
    // where it ended before and the next run's line-end repair finds no fragment to keep.
    const std::string shortBy =
        "Wrote only " + std::to_string(written) + " of " + std::to_string(bytes.size()) + " bytes to " + path_;
    // If 30 of 80 bytes reach a file of 1000, fstat gives 1030 and the cut goes back to 1000. With
    // 0 bytes written there is nothing to cut.
    struct stat st {};
    if (written > 0 && (::fstat(fd_, &st) != 0 || ::ftruncate(fd_, st.st_size - written) != 0))
        return fail(shortBy + "; the part written could not be cut off again", errno);
    return fail(shortBy + " (the disk may be full)" + (written > 0 ? "; the part written was cut off again" : ""), 0);
}

void DataFile::discard() {
    if (!isOpen()) return;
    // A file that existed but was empty has size 0 and stays, emptied; only -1 leads to the
    // removal below.
    if (sizeAtOpen_ >= 0) (void)::ftruncate(fd_, sizeAtOpen_);
    ::close(fd_);
    fd_ = -1;
    if (sizeAtOpen_ < 0) ::unlink(path_.c_str());
}

bool DataFile::close() {
    if (!isOpen()) return true;
    const int fd = fd_;
    // Cleared before anything can fail, so the object counts as closed whatever happens and a
    // second close() succeeds. `ok` keeps a sync error from being replaced by a later close error.
    fd_ = -1;
    bool ok = true;
    if (::fsync(fd) != 0) ok = fail("Cannot sync " + path_, errno);
    // A close interrupted by a signal must not be retried on Linux: the descriptor is gone.
    if (::close(fd) != 0 && errno != EINTR && ok) ok = fail("Cannot close " + path_, errno);
    return ok;
}

}  // namespace records
