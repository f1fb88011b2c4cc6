#pragma once

#include <QByteArray>
#include <QString>

namespace zelvar {

// The database keeps its text in the Windows-1251 code page. The conversion
// is our own table so that it is exact and independent of the locale: a
// character without a Windows-1251 form is an error, never a silent '?'.
namespace win1251 {

QString decode(const char *data, qsizetype size);
inline QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }

// Throws ValueError naming the first character that has no Windows-1251 form.
QByteArray encode(const QString &text);

// True when every character of text has a Windows-1251 form.
bool canEncode(const QString &text, QChar *offending = nullptr);

} // namespace win1251
} // namespace zelvar
