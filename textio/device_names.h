#pragma once
// The device names a file name may stand for: the console, the printer, the
// error output, the null device and the first serial port. The part of the
// name before its last period (or the whole name) must be one of them, in any
// letter case; an extension is dropped, and a name with a drive or directory
// is never a device.

#include <string_view>

namespace textio {

enum class DeviceKind { none, console, printer, errorOutput, nullDevice, serialPort };

struct DeviceName {
    DeviceKind kind = DeviceKind::none;
    std::string_view connectionName;  // the name without its extension, as typed
    std::string_view osName;          // what the system opens ("NUL", "COM1"), if anything
};

DeviceName recogniseDevice(std::string_view fileName);

}  // namespace textio
