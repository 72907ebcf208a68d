#pragma once
// An in-memory file system behind the chart's file seam
// (chart/chart_file_system.h): folders, regular files, links, FIFOs and
// devices under absolute names, hard links as two names of one node, a disk
// that fills, a file-size limit, folders that refuse a new file or a
// rename, a name limit, and a stop (SIGINT) scripted at a write, which does
// what the program's handler would do (chart/interrupt_cleanup.h) and
// throws FakeStop, so a stop in the middle of a chart is seen in-process.
//
// Relative names are read from the folder kWorkingFolder.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_file_system.h"

namespace chartfake {

inline constexpr const char* kWorkingFolder = "/work";
inline constexpr std::uint64_t kDiskDevice = 1;
inline constexpr std::uint64_t kDescriptorTableDevice = 2;  // where descriptor links stand (/proc)
inline constexpr unsigned kUser = 1000;                     // the user the chart program runs as
inline constexpr unsigned kUserGroup = 1000;
inline constexpr unsigned kSharedGroup = 1001;     // another group the user is a member of
inline constexpr unsigned kUmaskedNewMode = 0644;  // 0666 less the usual umask 022

// Thrown by a scripted stop, once the handler's work is done.
struct FakeStop {
    int signal;
};

struct FakeNode {
    chart::NodeType type = chart::NodeType::regular;
    std::uint64_t device = kDiskDevice;
    std::uint64_t inode = 0;
    unsigned mode = 0644;
    unsigned owner = kUser;
    unsigned group = kUserGroup;
    std::string contents;   // a file's bytes; what a FIFO's reader or a device received
    std::string linkText;   // a link's text
    bool writable = true;   // whether this user may write it (a read-only file: false)
    int writeError = 0;     // what every write answers (ENOSPC: /dev/full; EPIPE: a FIFO's reader gone)
    bool discards = false;  // a device that takes bytes and keeps none (/dev/null)
    // A descriptor's link (under /proc): the node it stands for, whatever its text.
    std::shared_ptr<FakeNode> standsFor;
    // A folder's answers.
    int createError = 0;  // to a new file in it (EACCES: no write permission)
    int renameError = 0;  // to a rename onto a name in it (EPERM: sticky, not ours)
    std::size_t nameLimit = 255;
};

class FakeFileSystem : public chart::ChartFileSystem {
public:
    FakeFileSystem();

    // Nodes by absolute name; the folders on the way must exist.
    FakeNode& addFolder(const std::string& path);
    FakeNode& addFile(const std::string& path, const std::string& contents = {});
    FakeNode& addLink(const std::string& path, const std::string& text);
    FakeNode& addNode(const std::string& path, chart::NodeType type);
    // A descriptor's link in the process table (kDescriptorTableDevice),
    // with `text`, standing for the node at `opened`.
    FakeNode& addDescriptorLink(const std::string& path, const std::string& text, const std::string& opened);
    // A second name for the node at `existing`.
    void addHardLink(const std::string& path, const std::string& existing);
    // The node a name has, no link followed; nullptr when none.
    FakeNode* node(const std::string& path);
    // The names in a folder, sorted.
    std::vector<std::string> namesIn(const std::string& folder) const;

    std::int64_t diskBytesLeft = -1;    // bytes the disk still takes, for all regular files (-1: unlimited)
    std::int64_t fileSizeLimit = -1;    // bytes a regular file may hold (-1: unlimited); EFBIG past it
    std::size_t mostBytesPerWrite = 0;  // at most this many bytes taken by one write (0: all)
    bool mayGiveFilesAway = false;      // a change of owner allowed, as for root
    int stopAtWrite = 0;                // the write (1, 2, ...) a SIGINT arrives in (0: none)
    // A stop now: the handler's work, then FakeStop.
    [[noreturn]] void stop(int signal);

    std::string standardError;  // what a stop wrote
    int writes = 0;             // writes so far
    int openHandles() const { return static_cast<int>(handles_.size()); }

    int status(const std::string& path, chart::NodeStatus& node) override;
    int linkStatus(const std::string& path, chart::NodeStatus& node) override;
    int linkText(const std::string& path, std::string& text) override;
    std::optional<std::uint64_t> descriptorTableDevice() override { return kDescriptorTableDevice; }
    int mayWrite(const std::string& path) override;
    std::size_t nameLimit(const std::string& folder) override;
    unsigned randomNumber() override { return nextRandom_++; }
    int createNew(const std::string& path, chart::FileHandle& handle) override;
    int openToWrite(const std::string& path, bool append, chart::FileHandle& handle) override;
    int write(chart::FileHandle handle, std::string_view bytes, std::size_t& written) override;
    int changeOwner(chart::FileHandle handle, std::optional<unsigned> owner, unsigned group) override;
    int changeMode(chart::FileHandle handle, unsigned mode) override;
    int close(chart::FileHandle handle) override;
    void remove(const std::string& path) override;
    void guardTemporary(const std::string& path) override { temporary_ = path; }
    void releaseTemporary() override { temporary_.clear(); }
    void markWritingStraight() override { writingStraight_ = true; }
    int putInPlace(const std::string& temporary, const std::string& target) override;

private:
    struct Found {
        int error = 0;
        std::string name;                // the name reached, every link on the way followed
        std::shared_ptr<FakeNode> node;  // nullptr: nothing by that name (yet), in an existing folder
    };
    struct OpenFile {
        std::shared_ptr<FakeNode> node;
        bool append = false;
        std::size_t position = 0;
    };
    Found find(const std::string& path, bool followLast) const;
    FakeNode& put(const std::string& path, FakeNode node);
    std::shared_ptr<FakeNode> folderOf(const std::string& name) const;

    std::map<std::string, std::shared_ptr<FakeNode>> nodes_;
    std::map<chart::FileHandle, OpenFile> handles_;
    chart::FileHandle nextHandle_ = 3;
    std::uint64_t nextInode_ = 1;
    unsigned nextRandom_ = 0xbeef;
    std::string temporary_;
    bool writingStraight_ = false;
    bool chartInPlace_ = false;
};

}  // namespace chartfake
