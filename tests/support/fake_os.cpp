/*
 * Plays the operating system for the textio code in memory. Names map to shared file objects;
 * opening or creating one adds a handle entry holding that object, the access mode and a position,
 * and reads, writes, seeks and cuts work through the handle on the shared contents. The keyboard,
 * screen, error and printer handles are served from plain strings before the handle table is
 * consulted. Limits and error values held on the fake system or on a file decide when a call fails
 * or moves fewer bytes than asked.
 */
#include "tests/support/fake_os.h"

#include <algorithm>

namespace testsupport {

using textio::AccessMode;
using textio::Handle;
using textio::OsError;

FakeOs::FakeOs() = default;

// Reusing a name puts a new object with a new inode in the map. Handles already open on the old
// object, and other names linked to it, keep the old contents.
FakeFile& FakeOs::addFile(const std::string& name, const std::string& contents) {
    auto entry = std::make_shared<FakeFile>();
    entry->contents = contents;
    entry->inode = nextInode_++;
    files_[name] = entry;
    return *entry;
}

// Both names share one object, so a write through either shows in both and their inodes match. An
// unknown existing name throws std::out_of_range.
void FakeOs::link(const std::string& newName, const std::string& existingName) {
    files_[newName] = files_.at(existingName);
}

FakeFile* FakeOs::file(const std::string& name) {
    auto found = files_.find(name);
    return found == files_.end() ? nullptr : found->second.get();
}

std::string FakeOs::contentsOf(const std::string& name) {
    FakeFile* entry = file(name);
    return entry ? entry->contents : std::string{};
}

textio::OpenResult FakeOs::addHandle(std::shared_ptr<FakeFile> entry, AccessMode mode) {
    if (openHandles() >= openFileLimit) return {-1, OsError::tooManyFiles};
    // The lowest free number is taken: with the first three in use and the middle one closed, the
    // next open gets the middle one again.
    Handle handle = textio::kFirstOpenedHandle;
    while (handles_.count(handle) != 0) ++handle;
    handles_[handle] = OpenFile{std::move(entry), mode, 0};
    return {handle, OsError::none};
}

textio::OpenResult FakeOs::open(std::string_view name, AccessMode mode) {
    ++openTries;
    // The null device is a handle without a file object. It still takes a number and counts
    // against the limit.
    if (name == "NUL") return addHandle(nullptr, mode);
    auto found = files_.find(std::string(name));
    if (found == files_.end()) return {-1, OsError::notFound};
    const FakeFile& entry = *found->second;
    if (entry.isDirectory) return {-1, OsError::invalid};
    if (entry.readOnly && mode != AccessMode::readOnly) return {-1, OsError::accessDenied};
    return addHandle(found->second, mode);
}

textio::OpenResult FakeOs::create(std::string_view name) {
    if (name.empty()) return {-1, OsError::notFound};
    // Checked before addFile, because that call replaces an existing file of this name; a create
    // refused for want of handles must leave the old contents in place.
    if (openHandles() >= openFileLimit) return {-1, OsError::tooManyFiles};
    addFile(std::string(name));
    return addHandle(files_.at(std::string(name)), AccessMode::readWrite);
}

bool FakeOs::exists(std::string_view name) { return name == "NUL" || files_.count(std::string(name)) != 0; }

textio::FileKind FakeOs::kindOf(std::string_view name) {
    if (name == "NUL") return textio::FileKind::device;
    const FakeFile* entry = file(std::string(name));
    if (entry == nullptr) return textio::FileKind::none;
    if (entry->isDirectory) return textio::FileKind::directory;
    return entry->isPipe ? textio::FileKind::pipe : textio::FileKind::regular;
}

namespace {

// The delivered count lives in the file, not the handle, so handles on one pipe drain the same
// bytes. Chunk sizes are used in rotation: chunks 3 and 1 over five bytes, with a large buffer,
// give reads of 3, 1, 1 and then 0. A chunk below 1 counts as 1, since a zero count would look
// like the end of input while bytes remain.
textio::TransferResult readPipe(FakeFile& pipe, std::span<char> into) {
    std::size_t count = std::min(pipe.contents.size() - pipe.pipeDelivered, into.size());
    if (!pipe.pipeChunks.empty()) {
        const int chunk = pipe.pipeChunks[pipe.pipeReads++ % pipe.pipeChunks.size()];
        count = std::min(count, static_cast<std::size_t>(std::max(chunk, 1)));
    }
    std::copy_n(pipe.contents.data() + pipe.pipeDelivered, count, into.data());
    pipe.pipeDelivered += count;
    return {static_cast<std::int64_t>(count), OsError::none};
}

}  // namespace

textio::TransferResult FakeOs::read(Handle handle, std::span<char> into) {
    if (handle == textio::kKeyboardHandle) {
        std::size_t available = keyboardInput.size() - keyboardRead_;
        std::size_t count = std::min(available, into.size());
        if (keyboardChunkLimit > 0) count = std::min(count, static_cast<std::size_t>(keyboardChunkLimit));
        if (keyboardIsTerminal) {
            // A terminal delivers at most one typed line per read.
            std::size_t lineEnd = keyboardInput.find('\n', keyboardRead_);
            // The line end is part of the count: "ab\ncd" from the start gives at most 3 bytes,
            // and "cd" waits for the next read.
            if (lineEnd != std::string::npos) count = std::min(count, lineEnd + 1 - keyboardRead_);
        }
        std::copy_n(keyboardInput.data() + keyboardRead_, count, into.data());
        keyboardRead_ += count;
        return {static_cast<std::int64_t>(count), OsError::none};
    }
    auto found = handles_.find(handle);
    if (found == handles_.end()) return {0, OsError::invalid};
    OpenFile& open = found->second;
    if (!open.file) return {0, OsError::none};
    if (open.mode == AccessMode::writeOnly) return {0, OsError::accessDenied};
    if (open.file->isPipe) return readPipe(*open.file, into);
    const std::string& contents = open.file->contents;
    std::int64_t size = static_cast<std::int64_t>(contents.size());
    // With 10 bytes, position 8 and room for 4, the count is 2; a position at or past the end
    // gives 0, the end of the file.
    std::int64_t count = std::clamp<std::int64_t>(size - open.position, 0, static_cast<std::int64_t>(into.size()));
    std::copy_n(contents.data() + open.position, count, into.data());
    open.position += count;
    return {count, OsError::none};
}

textio::TransferResult FakeOs::write(Handle handle, std::span<const char> bytes) {
    std::size_t count = bytes.size();
    if (writeChunkLimit > 0) count = std::min(count, static_cast<std::size_t>(writeChunkLimit));
    std::string* stream = nullptr;
    if (handle == textio::kScreenHandle) stream = &screen;
    if (handle == textio::kErrorHandle) stream = &errors;
    if (handle == textio::kPrinterHandle) stream = &printer;
    // A negative allowance means no limit. Once it reaches 0, writes take no bytes yet report no
    // error, so the caller has to notice the short count.
    if (stream == &screen && screenBytesLeft >= 0) {
        count = std::min(count, static_cast<std::size_t>(screenBytesLeft));
        screenBytesLeft -= static_cast<std::int64_t>(count);
    }
    if (stream) {
        stream->append(bytes.data(), count);
        return {static_cast<std::int64_t>(count), OsError::none};
    }
    auto found = handles_.find(handle);
    if (found == handles_.end()) return {0, OsError::invalid};
    OpenFile& open = found->second;
    if (!open.file) {
        nullDevice.append(bytes.data(), count);
        return {static_cast<std::int64_t>(count), OsError::none};
    }
    if (open.mode == AccessMode::readOnly || open.file->writeRefused) return {0, OsError::accessDenied};
    if (open.file->isPipe) {
        open.file->piped.append(bytes.data(), count);
        return {static_cast<std::int64_t>(count), OsError::none};
    }
    if (diskBytesLeft >= 0) {
        // A write that crosses the limit is first cut short: with 5 bytes left, a write of 8
        // stores 5, and only the next one meets the full disk, as an error or as a silent count of
        // 0.
        if (diskBytesLeft == 0 && count > 0) return {0, diskFullSilently ? OsError::none : OsError::diskFull};
        count = std::min(count, static_cast<std::size_t>(diskBytesLeft));
        diskBytesLeft -= static_cast<std::int64_t>(count);
    }
    std::string& contents = open.file->contents;
    // A seek past the end changes nothing until this point, where the gap is filled with zero
    // bytes; replace would throw if the position lay beyond the size. It then overwrites and
    // extends in one step: "XYZ" at position 4 of "abcdef" leaves "abcdXYZ".
    if (static_cast<std::int64_t>(contents.size()) < open.position) contents.resize(open.position, '\0');
    contents.replace(open.position, count, bytes.data(), count);
    open.position += static_cast<std::int64_t>(count);
    return {static_cast<std::int64_t>(count), OsError::none};
}

OsError FakeOs::seek(Handle handle, std::int64_t position) {
    auto found = handles_.find(handle);
    if (found == handles_.end()) return handle < textio::kFirstOpenedHandle ? OsError::none : OsError::invalid;
    if (found->second.file && found->second.file->seekError != OsError::none) return found->second.file->seekError;
    // A pipe has no position to move; as on the real system, that is no fault.
    if (found->second.file && found->second.file->isPipe) return OsError::none;
    found->second.position = position;
    return OsError::none;
}

OsError FakeOs::cut(Handle handle, std::int64_t position) {
    auto found = handles_.find(handle);
    if (found == handles_.end() || !found->second.file || found->second.file->isPipe) return OsError::none;
    if (found->second.file->cutError != OsError::none) return found->second.file->cutError;
    if (found->second.mode == AccessMode::readOnly) return OsError::accessDenied;
    std::string& contents = found->second.file->contents;
    // Only ever shortens. The handle's position stays where it was, so a later write beyond the
    // new end fills the gap with zeros.
    if (static_cast<std::int64_t>(contents.size()) > position) contents.resize(position);
    return OsError::none;
}

OsError FakeOs::close(Handle handle) {
    auto found = handles_.find(handle);
    if (found == handles_.end()) return OsError::invalid;
    // Holds the object past the erase, which may drop its last other owner, so closeError can
    // still be read. The handle is gone even when that error is returned; closing it again gives
    // invalid.
    const std::shared_ptr<FakeFile> entry = found->second.file;
    handles_.erase(found);
    return entry ? entry->closeError : OsError::none;
}

bool FakeOs::isTerminal(Handle handle) {
    if (handle == textio::kKeyboardHandle) return keyboardIsTerminal;
    if (handle == textio::kScreenHandle) return screenIsTerminal;
    return false;
}

textio::FileIdentity FakeOs::identity(Handle handle) {
    auto found = handles_.find(handle);
    if (found == handles_.end() || !found->second.file) return {};
    const textio::FileKind kind = found->second.file->isPipe ? textio::FileKind::pipe : textio::FileKind::regular;
    return {1, found->second.file->inode, true, kind};
}

int FakeOs::argumentCount() { return static_cast<int>(arguments.size()); }

std::string_view FakeOs::argument(int index) { return arguments.at(static_cast<std::size_t>(index)); }

// Throwing unwinds the stack to whoever catches ProcessEnded, so the code under test stops here
// while the test process lives on.
void FakeOs::endProcess(int status) { throw ProcessEnded{status}; }

}  // namespace testsupport
