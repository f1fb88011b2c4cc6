/*
 * Converts between UTF-16 text and Windows-1251 bytes with a fixed table, one byte per UTF-16 unit
 * in either direction. Bytes below 0x80 and the run from 0xC0 map by plain arithmetic. The 64
 * bytes in between go through kUpper in both directions, with toByte searching it linearly when
 * encoding.
 */
#include "base/win1251.h"

#include "base/value_error.h"

#include <array>

namespace zelvar::win1251 {
namespace {

// Upper half of the code page, 0x80..0xBF; 0xC0..0xFF are А..я in order.
// 0x98 is unassigned: it decodes to U+0098 so that nothing read is lost.
constexpr std::array<char16_t, 64> kUpper = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// Returns the byte for a UTF-16 unit, or -1 when it has none.
int toByte(char16_t c)
{
    // U+0041 gives 0x41. By the offset below, U+0410 gives 0xC0 and U+044F gives 0xFF.
    if (c < 0x80)
        return c;
    if (c >= 0x0410 && c <= 0x044F)
        return 0xC0 + (c - 0x0410);
    for (size_t i = 0; i < kUpper.size(); ++i)
        if (kUpper[i] == c)
            return 0x80 + int(i);
    // Anything else has no byte, including each half of a surrogate pair.
    return -1;
}

} // namespace

QString decode(const char *data, qsizetype size)
{
    // Every byte yields exactly one unit, so the output has size units and decoding never fails.
    QString out(size, Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        if (b < 0x80)
            dst[i] = QChar(b);
        else if (b >= 0xC0)
            dst[i] = QChar(char16_t(0x0410 + (b - 0xC0)));
        else
            dst[i] = QChar(kUpper[b - 0x80]);
    }
    return out;
}

// Checks unit by unit and stops at the first failure. For a character outside the basic plane,
// offending gets only its high surrogate.
bool canEncode(const QString &text, QChar *offending)
{
    for (QChar c : text) {
        if (toByte(c.unicode()) < 0) {
            if (offending)
                *offending = c;
            return false;
        }
    }
    return true;
}

QByteArray encode(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const int b = toByte(c);
        // Throws at the first unencodable unit, so a partial result is never returned.
        if (b < 0) {
            QString shown;
            // For a surrogate pair the message shows both units and the full code point: 0x1F600
            // prints as U+1F600. A short code such as 0x3A9 is padded to U+03A9.
            if (QChar::isHighSurrogate(c) && i + 1 < text.size())
                shown = text.mid(i, 2);
            else
                shown = QString(QChar(c));
            const uint code = QChar::isHighSurrogate(c) && i + 1 < text.size()
                                  ? QChar::surrogateToUcs4(c, text.at(i + 1).unicode())
                                  : uint(c);
            throw ValueError(QStringLiteral("Символ «%1» (U+%2) нельзя записать в кодировке WIN1251")
                            .arg(shown, QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'))));
        }
        dst[i] = char(b);
    }
    return out;
}

} // namespace zelvar::win1251
