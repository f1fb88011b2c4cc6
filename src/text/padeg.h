#pragma once

// The three functions of the declension library that the document templates
// were made with, with their interface: zero-terminated Windows-1251 text,
// the case as 1..5 (nominative, genitive, dative, accusative, instrumental),
// an output buffer and its length (in: the size of the buffer, out: the
// length of the result), and a result code (DeclensionCode). Our own rules
// (Declension::shared()) stand behind them.
//
// Below them, the wrapper that the printing procedures call: it gives each
// call a buffer of the input's length plus 10 bytes and turns a non-zero
// code into DeclensionError with the user's message.

#include "text/dates.h"
#include "text/declension.h"

#include <QString>

namespace zelvar::text {

// A full name "Фамилия Имя Отчество"; the gender is found from the name.
int GetFIOPadegFSAS(const char *fio, int padeg, char *buffer, int *length);
// A name (a surname with initials, or a full name) of a man (sex 1) or a
// woman (sex 0); other values of sex give DeclensionBadGender.
int GetFIOPadegFS(const char *fio, int sex, int padeg, char *buffer, int *length);
// The name of a post, a body or a law.
int GetOfficePadeg(const char *office, int padeg, char *buffer, int *length);

// A non-zero code of the functions above; message() is declensionMessage(code).
class DeclensionError : public TextError
{
public:
    explicit DeclensionError(int code);
    int code() const { return m_code; }

private:
    int m_code;
};

namespace padeg {

// GetFIOPadegFSAS(fio, padeg) through the buffer interface; throws
// DeclensionError on a non-zero code.
QString fioFSAS(const QString &fio, int padeg);
// GetFIOPadegFS; male true gives sex 1.
QString fioFS(const QString &fio, bool male, int padeg);
// GetOfficePadeg.
QString office(const QString &text, int padeg);

} // namespace padeg
} // namespace zelvar::text
