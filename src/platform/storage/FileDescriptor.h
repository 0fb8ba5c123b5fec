#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace pinvale {

/// An open file that closes itself. When opening fails it is false, and errno says why.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (*this) ::close(number_);
    }

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

} // namespace pinvale
