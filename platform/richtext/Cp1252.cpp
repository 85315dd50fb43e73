/*
 * Converts between single Windows-1252 bytes and UTF-16 characters, one at a time or as whole
 * strings. Bytes 0x80 to 0x9F go through the table, and any other byte becomes the same code
 * point. ToCp1252 depends on CharToCp1252 returning 0 when a character cannot be encoded, and
 * writes '?' for it.
 */
#include "Cp1252.h"

#include <array>

namespace richtext {
namespace {

// 0x80 to 0x9F; the other bytes are Latin-1. Unassigned bytes map to themselves.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QChar Cp1252ToChar(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kHighControls[byte - 0x80]);
    return QChar(byte);
}

unsigned char CharToCp1252(QChar ch) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    }
    // 0 is both the no-mapping signal and the real byte for U+0000, so callers must tell the two
    // apart themselves.
    return 0;
}

QByteArray ToCp1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar ch : text) {
        const unsigned char b = CharToCp1252(ch);
        // Only a true U+0000 keeps byte 0. For example, U+4E2D is not ASCII, not in 0xA0..0xFF and
        // not in the table, so b is 0 and '?' is written.
        bytes.append(b != 0 || ch.unicode() == 0 ? static_cast<char>(b) : '?');
    }
    return bytes;
}

} // namespace richtext
