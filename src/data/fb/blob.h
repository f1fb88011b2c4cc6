#pragma once

#include <QByteArray>

#include <firebird/Interface.h>

namespace fb {

class Attachment;
class Transaction;

// Blobs travel in segments; these read or write one whole blob.
QByteArray readBlob(Attachment &attachment, Transaction &transaction, const ISC_QUAD &id);
ISC_QUAD writeBlob(Attachment &attachment, Transaction &transaction, const QByteArray &data);

} // namespace fb
