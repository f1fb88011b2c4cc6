#pragma once

#include <QString>

namespace Firebird {
class IXpbBuilder;
}

namespace fb {

// A database or service parameter block, built through the client's
// builder and disposed of with it. Strings travel as UTF-8.
class ParameterBlock
{
public:
    explicit ParameterBlock(unsigned kind);
    ~ParameterBlock();
    ParameterBlock(const ParameterBlock &) = delete;
    ParameterBlock &operator=(const ParameterBlock &) = delete;

    void tag(unsigned char tag);
    void string(unsigned char tag, const QString &value);
    void integer(unsigned char tag, int value);

    const unsigned char *data();
    unsigned length();

private:
    Firebird::IXpbBuilder *m_builder = nullptr;
};

} // namespace fb
