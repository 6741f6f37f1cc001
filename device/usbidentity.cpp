#include "device/usbidentity.h"

#include <cctype>

namespace UsbIdentity {

namespace {

constexpr const char* knownIdentities[] = {"VID_0483&PID_5740", "VID_058F&PID_9720"};

std::string upper(std::string text)
{
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool hexField(const std::string& text, size_t at, uint16_t* value)
{
    if (at + 4 > text.size())
        return false;
    uint16_t v = 0;
    for (size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                      : -1;
        if (digit < 0)
            return false;
        v = uint16_t(v * 16 + digit);
    }
    *value = v;
    return true;
}

} // namespace

bool isKnown(const std::string& name)
{
    const std::string text = upper(name);
    for (const char* identity : knownIdentities) {
        const size_t at = text.find(identity);
        if (at != std::string::npos && at > 0)
            return true;
    }
    return false;
}

bool parseIds(const std::string& name, uint16_t* vendorId, uint16_t* productId)
{
    const std::string text = upper(name);
    const size_t vid = text.find("VID_");
    if (vid == std::string::npos || vid + 17 > text.size() ||
        text.compare(vid + 8, 5, "&PID_") != 0)
        return false;
    uint16_t vendor = 0;
    uint16_t product = 0;
    if (!hexField(text, vid + 4, &vendor) || !hexField(text, vid + 13, &product))
        return false;
    *vendorId = vendor;
    *productId = product;
    return true;
}

} // namespace UsbIdentity
