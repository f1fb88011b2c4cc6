#pragma once

#include <QByteArray>
#include <QMetaType>

#include "data/fb/error.h"

#include <firebird/Interface.h>

class QIODevice;

namespace fb {

class Attachment;
class Transaction;

// A blob by its id, as a statement parameter (a blob written beforehand)
// or as a column value of a statement that leaves blobs unread.
struct BlobId
{
    ISC_QUAD id{};
};

// A device that failed to give or take a blob's bytes; its reason is the
// device's own.
class DeviceError : public Error
{
public:
    using Error::Error;
};

// Blobs travel in segments; these read or write one whole blob.
QByteArray readBlob(Attachment &attachment, Transaction &transaction, const ISC_QUAD &id);
ISC_QUAD writeBlob(Attachment &attachment, Transaction &transaction, const QByteArray &data);

// The same through a device, a segment at a time, so that a large blob is
// never held whole in memory. A device that fails to read or write throws
// fb::Error with the device's reason. readBlob gives the bytes written.
ISC_QUAD writeBlob(Attachment &attachment, Transaction &transaction, QIODevice &source);
qint64 readBlob(Attachment &attachment, Transaction &transaction, const ISC_QUAD &id, QIODevice &sink);

} // namespace fb

Q_DECLARE_METATYPE(fb::BlobId)
