/*
 * Wraps the client's parameter-block builder. The constructor gets a builder of the requested
 * kind, and each insert adds one item and throws fb::Error when the builder refuses it. data() and
 * length() read the buffer built so far, and the destructor disposes of the builder. Callers such
 * as the service and probe code pass length() and data() straight to an attach or start call while
 * the block is still alive.
 */
#include "data/fb/parameter_block.h"

#include "data/fb/client.h"

namespace fb {

ParameterBlock::ParameterBlock(unsigned kind)
{
    Status status;
    m_builder = Client::instance().util()->getXpbBuilder(status.get(), kind, nullptr, 0);
    status.check();
}

ParameterBlock::~ParameterBlock()
{
    m_builder->dispose();
}

void ParameterBlock::tag(unsigned char tag)
{
    Status status;
    m_builder->insertTag(status.get(), tag);
    status.check();
}

void ParameterBlock::string(unsigned char tag, const QString &value)
{
    Status status;
    // The UTF-8 copy is a temporary that lives until the end of the call, so the builder receives
    // a valid pointer.
    m_builder->insertString(status.get(), tag, value.toUtf8().constData());
    status.check();
}

void ParameterBlock::integer(unsigned char tag, int value)
{
    Status status;
    m_builder->insertInt(status.get(), tag, value);
    status.check();
}

const unsigned char *ParameterBlock::data()
{
    Status status;
    const unsigned char *b = m_builder->getBuffer(status.get());
    status.check();
    return b;
}

unsigned ParameterBlock::length()
{
    Status status;
    const unsigned l = m_builder->getBufferLength(status.get());
    status.check();
    return l;
}

} // namespace fb
