#pragma once

#include <QByteArray>
#include <QtEndian>

namespace zelvar::lists::binary {

// 32-bit little-endian integers of the settings files.
inline void putU32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Reads one at `at` and moves past it; false when the data ends first.
inline bool getU32(const QByteArray &in, qsizetype &at, quint32 &v)
{
    if (in.size() - at < 4)
        return false;
    v = qFromLittleEndian<quint32>(in.constData() + at);
    at += 4;
    return true;
}

} // namespace zelvar::lists::binary
