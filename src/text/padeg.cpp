/*
 * Puts the shared Declension rules behind the three C-style functions, which decode Windows-1251
 * input, decline it and copy the re-encoded result into the caller's buffer under the length and
 * result-code convention. The padeg wrappers go the other way: they encode a QString, give the C
 * function a buffer of the input's size plus 10, decode what it wrote, and turn a non-zero code
 * into DeclensionError and an encoding failure into TextError.
 */
#include "text/padeg.h"

#include "base/value_error.h"
#include "base/win1251.h"

#include <cstring>

namespace zelvar::text {

namespace {

QString decodeInput(const char *text)
{
    // A null pointer is read as empty text, so the declension rules decide what an empty input
    // gives.
    if (!text)
        return QString();
    return zelvar::win1251::decode(text, qsizetype(std::strlen(text)));
}

// Copies the result into the caller's buffer: the text and, when there is
// room, a terminating zero; *length becomes the length of the result (on
// DeclensionBufferTooSmall, the length that was needed).
int deliver(const DeclensionResult &result, char *buffer, int *length)
{
    if (!result.ok())
        return result.code;
    // With no length pointer there is no capacity to read and no place to report the needed
    // length, so the call reports a buffer too small.
    if (!length)
        return DeclensionBufferTooSmall;
    QByteArray bytes;
    try {
        bytes = zelvar::win1251::encode(result.text);
    } catch (const zelvar::ValueError &) {
        bytes = result.text.toLocal8Bit(); // cannot happen: the input was Windows-1251
    }
    // The capacity is read before *length is overwritten with the result's size. For example, a
    // 7-byte result fits a 7-byte buffer but gets no terminating zero, while an 8-byte buffer gets
    // one.
    const int capacity = *length;
    *length = int(bytes.size());
    if (!buffer || bytes.size() > capacity)
        return DeclensionBufferTooSmall;
    std::memcpy(buffer, bytes.constData(), std::size_t(bytes.size()));
    if (bytes.size() < capacity)
        buffer[bytes.size()] = '\0';
    return DeclensionOk;
}

// The wrapper's call: a buffer of the input's length plus 10.
template<typename Call>
QString callWithBuffer(const QString &input, Call call)
{
    QByteArray in;
    try {
        in = zelvar::win1251::encode(input);
    } catch (const zelvar::ValueError &e) {
        throw TextError(e.message());
    }
    // Ten spare bytes hold a result up to ten bytes longer than the input; a longer one comes back
    // as DeclensionBufferTooSmall and so throws.
    QByteArray buffer(in.size() + 10, '\0');
    int length = int(buffer.size());
    const int code = call(in.constData(), buffer.data(), &length);
    if (code != DeclensionOk)
        throw DeclensionError(code);
    // length now holds the result's byte count, so decoding does not depend on a terminating zero.
    return zelvar::win1251::decode(buffer.constData(), length);
}

} // namespace

int GetFIOPadegFSAS(const char *fio, int padeg, char *buffer, int *length)
{
    return deliver(Declension::shared().fullName(decodeInput(fio), padeg), buffer, length);
}

int GetFIOPadegFS(const char *fio, int sex, int padeg, char *buffer, int *length)
{
    return deliver(Declension::shared().personName(decodeInput(fio), sex, padeg), buffer, length);
}

int GetOfficePadeg(const char *office, int padeg, char *buffer, int *length)
{
    return deliver(Declension::shared().office(decodeInput(office), padeg), buffer, length);
}

DeclensionError::DeclensionError(int code) : TextError(declensionMessage(code)), m_code(code) {}

namespace padeg {

QString fioFSAS(const QString &fio, int padeg)
{
    return callWithBuffer(fio, [&](const char *in, char *buffer, int *length) {
        return GetFIOPadegFSAS(in, padeg, buffer, length);
    });
}

QString fioFS(const QString &fio, bool male, int padeg)
{
    return callWithBuffer(fio, [&](const char *in, char *buffer, int *length) {
        return GetFIOPadegFS(in, male ? 1 : 0, padeg, buffer, length);
    });
}

QString office(const QString &text, int padeg)
{
    return callWithBuffer(text, [&](const char *in, char *buffer, int *length) {
        return GetOfficePadeg(in, padeg, buffer, length);
    });
}

} // namespace padeg
} // namespace zelvar::text
