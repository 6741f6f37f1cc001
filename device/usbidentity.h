#pragma once

#include <cstdint>
#include <string>

// The USB identities of the fiscal devices and how a hardware id or a device path names
// them ("USB\VID_0483&PID_5740", "\\?\USB#VID_0483&PID_5740#..."). Plain C++: the
// hot-plug watchers of every system share it.
namespace UsbIdentity {

// One of the two known identities occurs in the upper-cased `name`, after its first
// character.
bool isKnown(const std::string& name);

// The vendor and product ids of the first "VID_xxxx&PID_xxxx" in `name` (any case, four
// hex digits each); false when there is none.
bool parseIds(const std::string& name, uint16_t* vendorId, uint16_t* productId);

} // namespace UsbIdentity
