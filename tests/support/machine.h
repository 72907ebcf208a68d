#pragma once
// What a test may need of the machine it runs on and not find there: each
// function gives the reason a test skips with (GTEST_SKIP() << reason), or
// an empty text when the machine has what is needed. Each asks the system
// directly, so that a test never skips on a guess and never fails for a
// machine that lacks a device or a resource.

#include <cstdint>
#include <string>

namespace testsupport {

// /dev/full: a device that takes no byte, its writes failing for want of space.
std::string withoutFullDevice();

// Room for a file of `bytes` bytes in `directory`: the file-size allowance
// (ulimit -f) and the free space of its file system.
std::string withoutRoomFor(const std::string& directory, std::int64_t bytes);

// A sparse file reaching `bytes` bytes in `directory`: the allowance, and a
// file system that lets a write land that far.
std::string withoutSparseFile(const std::string& directory, std::int64_t bytes);

// The first serial port, /dev/ttyS0, that opens.
std::string withoutSerialPort();

}  // namespace testsupport
