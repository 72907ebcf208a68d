#pragma once
// Where a report's bytes come from: a file opened by name (a regular file,
// a pipe, a FIFO or a device such as /dev/stdin, read in one direction only
// and to its end), or text already in memory.

#include <cstddef>
#include <string>
#include <string_view>

namespace report {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `most` bytes into `into`: how many were read, 0 at the end, or -1
    // on a failure, with the system's reason in failure().
    virtual long read(char* into, std::size_t most) = 0;
    virtual std::string failure() const { return {}; }
};

class FileSource final : public ByteSource {
public:
    // Opens `path` for reading; ok() tells whether it opened.
    explicit FileSource(const std::string& path);
    // Takes over an open descriptor, read from where it stands.
    explicit FileSource(int descriptor) : descriptor_(descriptor) {}
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    bool ok() const { return descriptor_ >= 0; }
    long read(char* into, std::size_t most) override;
    std::string failure() const override { return failure_; }  // e.g. "No such file or directory"
    int descriptor() const { return descriptor_; }

private:
    int descriptor_ = -1;
    std::string failure_;
};

class TextSource final : public ByteSource {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    long read(char* into, std::size_t most) override;

private:
    std::string_view text_;
};

}  // namespace report
