/*
 * Decides whether a file name stands for a device by cutting off its extension and looking up the
 * rest in a constant table, which also supplies the kind and system name returned.
 */
#include "textio/device_names.h"

#include <array>

#include "textio/name_text.h"

namespace textio {
namespace {

struct DeviceEntry {
    std::string_view name;
    DeviceKind kind;
    std::string_view osName;
};

constexpr std::array kDevices{
    DeviceEntry{"CON", DeviceKind::console, {}},         DeviceEntry{"USER", DeviceKind::console, {}},
    DeviceEntry{"PRN", DeviceKind::printer, {}},         DeviceEntry{"LPT1", DeviceKind::printer, {}},
    DeviceEntry{"ERR", DeviceKind::errorOutput, {}},     DeviceEntry{"NUL", DeviceKind::nullDevice, "NUL"},
    DeviceEntry{"AUX", DeviceKind::serialPort, "COM1"},  DeviceEntry{"COM1", DeviceKind::serialPort, "COM1"},
    DeviceEntry{"LINE", DeviceKind::serialPort, "COM1"},
};

// Both bounds must follow kDevices: a longer name added there would be turned away before the
// lookup.
constexpr std::size_t kShortestDeviceName = 3;
constexpr std::size_t kLongestDeviceName = 4;

}  // namespace

DeviceName recogniseDevice(std::string_view fileName) {
    if (fileName.find_first_of("/\\:") != std::string_view::npos) return {};
    // Without a period, rfind gives npos and the whole name stays; "con.a.txt" leaves "con.a", too
    // long to match.
    const std::string_view stem = fileName.substr(0, fileName.rfind('.'));
    if (stem.size() < kShortestDeviceName || stem.size() > kLongestDeviceName) return {};
    for (const DeviceEntry& device : kDevices) {
        // The stem views the caller's characters, so they must outlive the result.
        if (sameNameIgnoringCase(stem, device.name)) return {device.kind, stem, device.osName};
    }
    return {};
}

}  // namespace textio
