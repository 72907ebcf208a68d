/*
 * Compares device and inode numbers to find an input that is also the standard output, stopping at
 * the first one in the order given.
 */
#include "companion/own_input.h"

#include <sys/stat.h>
#include <unistd.h>

namespace companion {
namespace {

std::optional<FileNode> nodeOf(const struct stat& status) {
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return std::nullopt;
    return FileNode{status.st_dev, status.st_ino};
}

}  // namespace

std::optional<FileNode> descriptorNode(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return std::nullopt;
    return nodeOf(status);
}

std::optional<FileNode> namedNode(const std::string& name) {
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) return std::nullopt;
    return nodeOf(status);
}

std::string standardOutputIsInput(std::span<const std::string> inputs) {
    const std::optional<FileNode> output = descriptorNode(STDOUT_FILENO);
    // This return must come before the loop: two empty optionals compare equal, so without it an
    // input that cannot be looked up would match a closed or device output.
    if (!output) return {};
    for (const std::string& input : inputs) {
        if (namedNode(input) == output) return input + ": input file is output file";
    }
    return {};
}

}  // namespace companion
