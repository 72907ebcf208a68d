/*
 * Plays a small file system in memory, so that the chart writer can meet nodes and errors that are
 * hard to arrange on a disk. Nodes sit in one flat table under their full resolved names, and find
 * walks a path through it, giving an errno value or a resolved name whose node is null when the
 * name is still free. Names and open handles share nodes, so a file outlives the loss of its name
 * while a handle holds it. Planted errors and limits decide what fails; a mistake in a test's
 * set-up throws std::logic_error instead.
 */
#include "tests/chart/fake_file_system.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <deque>
#include <stdexcept>

#include "chart/interrupt_cleanup.h"

namespace chartfake {
namespace {

// The forty-first link gives ELOOP, which is how a link to itself comes to an end.
constexpr int kMostLinksFollowed = 40;  // the system's own limit on one path

// Empty parts are skipped, so "/work//a/" gives work and a. When no slash is left, the end of the
// path stands in for it, and start then passes the size and ends the loop.
std::deque<std::string> componentsOf(const std::string& path) {
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

std::string joined(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The root is its own parent, which keeps .. from climbing above it.
std::string parentOf(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash == 0 || slash == std::string::npos ? std::string("/") : name.substr(0, slash);
}

// With no slash, npos + 1 wraps to 0 and the whole name is returned.
std::string baseOf(const std::string& name) { return name.substr(name.rfind('/') + 1); }

}  // namespace

// The root is entered directly because looking up a parent relies on its being in the table. The
// working folder follows, so that bare names have a place to start from.
FakeFileSystem::FakeFileSystem() {
    FakeNode root;
    root.type = chart::NodeType::directory;
    root.mode = 0755;
    root.inode = nextInode_++;
    nodes_["/"] = std::make_shared<FakeNode>(root);
    addFolder(kWorkingFolder);
}

// The node is stored under the name find resolved, so adding through a linked folder lands in the
// real one. The reference returned points into the shared node and stays good when other names are
// added.
FakeNode& FakeFileSystem::put(const std::string& path, FakeNode node) {
    const Found found = find(path, false);
    if (found.error != 0 || found.node) throw std::logic_error("fake file system: cannot add " + path);
    node.inode = nextInode_++;
    auto& slot = nodes_[found.name];
    slot = std::make_shared<FakeNode>(std::move(node));
    return *slot;
}

FakeNode& FakeFileSystem::addFolder(const std::string& path) {
    FakeNode folder;
    folder.type = chart::NodeType::directory;
    folder.mode = 0755;
    return put(path, folder);
}

FakeNode& FakeFileSystem::addFile(const std::string& path, const std::string& contents) {
    FakeNode file;
    file.contents = contents;
    return put(path, file);
}

FakeNode& FakeFileSystem::addLink(const std::string& path, const std::string& text) {
    FakeNode link;
    link.type = chart::NodeType::symbolicLink;
    link.mode = 0777;
    link.linkText = text;
    return put(path, link);
}

FakeNode& FakeFileSystem::addNode(const std::string& path, chart::NodeType type) {
    FakeNode node;
    node.type = type;
    return put(path, node);
}

FakeNode& FakeFileSystem::addDescriptorLink(const std::string& path, const std::string& text,
                                            const std::string& opened) {
    // Resolved now and held as a node, not as a name: the link goes on leading to the same file
    // even if its name is later given to another.
    const Found target = find(opened, true);
    if (!target.node) throw std::logic_error("fake file system: nothing at " + opened);
    FakeNode& link = addLink(path, text);
    link.device = kDescriptorTableDevice;
    link.standsFor = target.node;
    return link;
}

void FakeFileSystem::addHardLink(const std::string& path, const std::string& existing) {
    const Found from = find(existing, false);
    const Found to = find(path, false);
    if (!from.node || to.error != 0 || to.node) throw std::logic_error("fake file system: cannot link " + path);
    // No new inode number is drawn, since both names are the same file.
    nodes_[to.name] = from.node;
}

FakeNode* FakeFileSystem::node(const std::string& path) {
    const Found found = find(path, false);
    return found.node.get();
}

// The folder is compared as text, so it must be given as a full name without a closing slash. The
// root is left out because its parent is itself.
std::vector<std::string> FakeFileSystem::namesIn(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& [name, node] : nodes_) {
        if (name != "/" && parentOf(name) == folder) names.push_back(baseOf(name));
    }
    return names;
}

// The walk the system makes along a name: each folder in turn, each link on
// the way read from the folder it stands in (the last one only when asked).
FakeFileSystem::Found FakeFileSystem::find(const std::string& path, bool followLast) const {
    if (path.empty()) return {ENOENT, {}, nullptr};
    std::string current = path.front() == '/' ? "/" : kWorkingFolder;
    std::deque<std::string> parts = componentsOf(path);
    int linksFollowed = 0;
    while (!parts.empty()) {
        const std::string part = parts.front();
        parts.pop_front();
        const bool last = parts.empty();
        if (part == ".") continue;
        if (part == "..") {
            current = parentOf(current);
            continue;
        }
        const std::string candidate = joined(current, part);
        const auto at = nodes_.find(candidate);
        // Only the last part may be missing, and then the caller learns where it would be made.
        // For /work/ahead.svg linked to later.svg, followed, that is /work/later.svg.
        if (at == nodes_.end()) return last ? Found{0, candidate, nullptr} : Found{ENOENT, {}, nullptr};
        const std::shared_ptr<FakeNode>& node = at->second;
        if (node->type == chart::NodeType::symbolicLink && (!last || followLast)) {
            // Asked before the text is read, because a text such as pipe:[4711] leads nowhere.
            if (node->standsFor && last) return {0, candidate, node->standsFor};
            if (++linksFollowed > kMostLinksFollowed) return {ELOOP, {}, nullptr};
            std::deque<std::string> text = componentsOf(node->linkText);
            // The link's parts go in front of those still to walk. A relative text is read from
            // current, which is still the link's own folder; an absolute one starts again at the
            // root.
            parts.insert(parts.begin(), text.begin(), text.end());
            // One character assigned (GCC 12 warns falsely, -Wrestrict, of = "/" at -O3).
            if (!node->linkText.empty() && node->linkText.front() == '/') current.assign(1, '/');
            continue;
        }
        if (last) return {0, candidate, node};
        if (node->type != chart::NodeType::directory) return {ENOTDIR, {}, nullptr};
        current = candidate;
    }
    // Reached when the path is the root or ends in . or .. and so names a folder already walked
    // to.
    return {0, current, nodes_.at(current)};
}

// Takes a name resolved by find; at() throws if the folder is not in the table.
std::shared_ptr<FakeNode> FakeFileSystem::folderOf(const std::string& name) const { return nodes_.at(parentOf(name)); }

namespace {

int statusOf(const std::shared_ptr<FakeNode>& found, chart::NodeStatus& status) {
    if (!found) return ENOENT;
    status.type = found->type;
    status.device = found->device;
    status.inode = found->inode;
    status.mode = found->mode;
    status.owner = found->owner;
    status.group = found->group;
    return 0;
}

}  // namespace

int FakeFileSystem::status(const std::string& path, chart::NodeStatus& node) {
    const Found found = find(path, true);
    return found.error != 0 ? found.error : statusOf(found.node, node);
}

int FakeFileSystem::linkStatus(const std::string& path, chart::NodeStatus& node) {
    const Found found = find(path, false);
    return found.error != 0 ? found.error : statusOf(found.node, node);
}

int FakeFileSystem::linkText(const std::string& path, std::string& text) {
    const Found found = find(path, false);
    if (found.error != 0) return found.error;
    if (!found.node) return ENOENT;
    if (found.node->type != chart::NodeType::symbolicLink) return EINVAL;
    text = found.node->linkText;
    return 0;
}

int FakeFileSystem::mayWrite(const std::string& path) {
    const Found found = find(path, true);
    if (found.error != 0) return found.error;
    if (!found.node) return ENOENT;
    // The flag alone decides; the mode bits are not consulted.
    return found.node->writable ? 0 : EACCES;
}

std::size_t FakeFileSystem::nameLimit(const std::string& folder) {
    const Found found = find(folder, true);
    return found.node ? found.node->nameLimit : FakeNode{}.nameLimit;
}

int FakeFileSystem::createNew(const std::string& path, chart::FileHandle& handle) {
    const Found found = find(path, false);
    if (found.error != 0) return found.error;
    // A link counts as a node even when it leads nowhere, as with O_CREAT and O_EXCL, so a new
    // file is never made through one.
    if (found.node) return EEXIST;
    const std::shared_ptr<FakeNode> folder = folderOf(found.name);
    if (baseOf(found.name).size() > folder->nameLimit) return ENAMETOOLONG;
    if (folder->createError != 0) return folder->createError;
    FakeNode file;
    file.mode = kUmaskedNewMode;
    put(found.name, file);
    handle = nextHandle_++;
    handles_[handle] = {nodes_.at(found.name), false, 0};
    return 0;
}

// Neither creates nor empties a file. Without append, writing starts at position 0 and leaves what
// lies beyond the new bytes.
int FakeFileSystem::openToWrite(const std::string& path, bool append, chart::FileHandle& handle) {
    const Found found = find(path, true);
    if (found.error != 0) return found.error;
    if (!found.node) return ENOENT;
    if (found.node->type == chart::NodeType::directory) return EISDIR;
    if (!found.node->writable) return EACCES;
    handle = nextHandle_++;
    handles_[handle] = {found.node, append, 0};
    return 0;
}

int FakeFileSystem::write(chart::FileHandle handle, std::string_view bytes, std::size_t& written) {
    written = 0;
    // Counted across all handles and before any byte is taken; stop throws, so the write it falls
    // on adds nothing.
    if (++writes == stopAtWrite) stop(SIGINT);
    OpenFile& open = handles_.at(handle);
    FakeNode& node = *open.node;
    if (node.writeError != 0) return node.writeError;
    std::size_t taken = mostBytesPerWrite == 0 ? bytes.size() : std::min(bytes.size(), mostBytesPerWrite);
    if (node.discards) {
        written = taken;
        return 0;
    }
    if (node.type != chart::NodeType::regular) {  // a FIFO's reader or a device gets the bytes in turn
        node.contents.append(bytes.substr(0, taken));
        written = taken;
        return 0;
    }
    // Moved to the end for each write, as O_APPEND does, so bytes added meanwhile are not covered.
    if (open.append) open.position = node.contents.size();
    if (fileSizeLimit >= 0) {
        if (open.position >= static_cast<std::size_t>(fileSizeLimit)) return EFBIG;
        // A write that crosses the limit is shortened, not refused; only one starting at or past
        // it fails. With a limit of 10, 25 bytes become 10 and the next write gets EFBIG.
        taken = std::min(taken, static_cast<std::size_t>(fileSizeLimit) - open.position);
    }
    if (diskBytesLeft >= 0) {
        if (diskBytesLeft == 0) return ENOSPC;
        taken = std::min(taken, static_cast<std::size_t>(diskBytesLeft));
        diskBytesLeft -= static_cast<std::int64_t>(taken);
    }
    if (node.contents.size() < open.position + taken) node.contents.resize(open.position + taken);
    node.contents.replace(open.position, taken, bytes.substr(0, taken));
    open.position += taken;
    written = taken;
    return 0;
}

int FakeFileSystem::changeOwner(chart::FileHandle handle, std::optional<unsigned> owner, unsigned group) {
    FakeNode& node = *handles_.at(handle).node;
    const bool ownerAllowed = !owner || *owner == node.owner || mayGiveFilesAway;
    const bool groupAllowed = group == kUserGroup || group == kSharedGroup || mayGiveFilesAway;
    // Both or neither: a refused owner also leaves the group unchanged.
    if (!ownerAllowed || !groupAllowed) return EPERM;
    if (owner) node.owner = *owner;
    node.group = group;
    return 0;
}

int FakeFileSystem::changeMode(chart::FileHandle handle, unsigned mode) {
    handles_.at(handle).node->mode = mode;
    return 0;
}

int FakeFileSystem::close(chart::FileHandle handle) { return handles_.erase(handle) == 1 ? 0 : EBADF; }

void FakeFileSystem::remove(const std::string& path) {
    const Found found = find(path, false);
    // Removes the name only, without following a last link, and passes over a name that is not
    // there.
    if (found.node) nodes_.erase(found.name);
}

int FakeFileSystem::putInPlace(const std::string& temporary, const std::string& target) {
    const Found from = find(temporary, false);
    const Found to = find(target, false);
    if (from.error != 0) return from.error;
    if (!from.node) return ENOENT;
    if (to.error != 0) return to.error;
    // The folder of the target decides. Up to here nothing has changed, so after a refusal the
    // temporary file is still there for the caller to remove.
    if (const int refused = folderOf(to.name)->renameError; refused != 0) return refused;
    if (to.node && to.node->type == chart::NodeType::directory) return EISDIR;
    // The name gets the temporary file's node, with its mode, owner and inode. The target is not
    // followed, so a link given here would itself be replaced.
    nodes_[to.name] = from.node;
    nodes_.erase(from.name);
    chartInPlace_ = true;
    return 0;
}

void FakeFileSystem::stop(int signal) {
    // A copy of its own keeps the characters handed to stopActionFor valid until the removal and
    // the message are done.
    const std::string temporary = temporary_;
    const chart::StopAction action = chart::stopActionFor(signal, temporary.c_str(), writingStraight_, chartInPlace_);
    if (action.removes != nullptr) remove(action.removes);
    for (const std::string_view piece : action.line) standardError += piece;
    throw FakeStop{signal};
}

}  // namespace chartfake
