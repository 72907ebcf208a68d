#pragma once
// Whether a companion's output is one of its own inputs, so that writing
// the one would change the other while it is read: `solargeom-table r.txt
// >> r.txt` would grow r.txt for as long as it reads it, and a chart written
// over its report would destroy the report.
//
// Two names are one file when they lead to one node (device and inode),
// however each is named: a hard link, a symbolic link, "./" or an absolute
// name, /dev/stdout or a /proc/self/fd name. A device (a terminal, /dev/null)
// is never one of them: reading it and writing it touch no stored bytes.
// A pipe is: a program that reads the pipe it writes reads itself.

#include <sys/types.h>

#include <optional>
#include <span>
#include <string>

namespace companion {

struct FileNode {
    dev_t device = 0;
    ino_t inode = 0;

    friend bool operator==(const FileNode&, const FileNode&) = default;
};

// The node behind an open descriptor: none when it is closed or a device.
std::optional<FileNode> descriptorNode(int descriptor);

// The node `name` leads to, every link followed: none when there is none
// yet, or when it is a device.
std::optional<FileNode> namedNode(const std::string& name);

// When the standard output is one of `inputs`, the refusal of the run as
// `cat` words it, "NAME: input file is output file" for the first such
// input; else empty.
std::string standardOutputIsInput(std::span<const std::string> inputs);

}  // namespace companion
