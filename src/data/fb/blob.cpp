/*
 * Reads and writes whole blobs a segment at a time, between the server and either a QByteArray or
 * a QIODevice. Each function opens or creates the blob with the given attachment and transaction,
 * loops over segments of at most kSegment bytes, then closes it. BlobGuard cancels the blob if
 * anything throws on the way. Each function disarms the guard by nulling its pointer only after a
 * successful close. Client failures surface through Status::check as fb::Error, and device
 * failures throw DeviceError.
 */
#include "data/fb/blob.h"

#include "data/fb/attachment.h"
#include "data/fb/client.h"
#include "data/fb/transaction.h"
#include "data/fb/error.h"

#include <QIODevice>

#include <vector>

namespace fb {

namespace {

// Closes or cancels the blob if the caller leaves early.
struct BlobGuard
{
    // Holds the open blob while the guard is armed; null means there is nothing to undo.
    Firebird::IBlob *blob = nullptr;
    ~BlobGuard()
    {
        // Cancel drops the blob; the handle is released by hand only when cancel itself fails.
        if (blob) {
            Status status;
            blob->cancel(status.get());
            if (status.failed())
                blob->release();
        }
    }
};

// The segment size for both directions. A 100,000-byte array goes out as 32768, 32768, 32768 and
// then 1696 bytes.
constexpr unsigned kSegment = 32 * 1024;

} // namespace

QByteArray readBlob(Attachment &attachment, Transaction &transaction, const ISC_QUAD &id)
{
    Status status;
    // The id is copied because openBlob takes a non-const pointer.
    ISC_QUAD blobId = id;
    BlobGuard guard;
    guard.blob = attachment.handle()->openBlob(status.get(), transaction.handle(), &blobId, 0, nullptr);
    status.check();

    QByteArray data;
    char buffer[kSegment];
    for (;;) {
        unsigned got = 0;
        // A segment may come back shorter than the buffer, so the loop runs until NO_DATA. The
        // status is checked before the result so that a failure throws rather than ends the loop.
        const int result = guard.blob->getSegment(status.get(), sizeof buffer, buffer, &got);
        status.check();
        if (result == Firebird::IStatus::RESULT_NO_DATA)
            break;
        data.append(buffer, got);
    }
    guard.blob->close(status.get());
    status.check();
    // Nulled only after a successful close, so the guard never cancels a blob that has been
    // closed.
    guard.blob = nullptr;
    return data;
}

ISC_QUAD writeBlob(Attachment &attachment, Transaction &transaction, const QByteArray &data)
{
    Status status;
    // createBlob fills in the zeroed id. For empty data no segment is put, and the id of an empty
    // blob is returned.
    ISC_QUAD id{};
    BlobGuard guard;
    guard.blob = attachment.handle()->createBlob(status.get(), transaction.handle(), &id, 0, nullptr);
    status.check();
    for (qsizetype offset = 0; offset < data.size(); offset += kSegment) {
        const unsigned len = unsigned(std::min<qsizetype>(kSegment, data.size() - offset));
        guard.blob->putSegment(status.get(), len, data.constData() + offset);
        status.check();
    }
    guard.blob->close(status.get());
    status.check();
    guard.blob = nullptr;
    return id;
}

ISC_QUAD writeBlob(Attachment &attachment, Transaction &transaction, QIODevice &source)
{
    Status status;
    ISC_QUAD id{};
    BlobGuard guard;
    guard.blob = attachment.handle()->createBlob(status.get(), transaction.handle(), &id, 0, nullptr);
    status.check();
    std::vector<char> buffer(kSegment);
    for (;;) {
        // A negative result is a device error. A result of 0 is either the end of the data or, on
        // a sequential device, no data yet.
        const qint64 got = source.read(buffer.data(), qint64(buffer.size()));
        if (got < 0)
            throw DeviceError(source.errorString());
        if (got == 0 && source.atEnd())
            break;
        if (got == 0) {
            // a sequential device with nothing yet: wait for more
            if (!source.waitForReadyRead(30000))
                throw DeviceError(source.errorString());
            continue;
        }
        guard.blob->putSegment(status.get(), unsigned(got), buffer.data());
        status.check();
    }
    guard.blob->close(status.get());
    status.check();
    guard.blob = nullptr;
    return id;
}

qint64 readBlob(Attachment &attachment, Transaction &transaction, const ISC_QUAD &id, QIODevice &sink)
{
    Status status;
    ISC_QUAD blobId = id;
    BlobGuard guard;
    guard.blob = attachment.handle()->openBlob(status.get(), transaction.handle(), &blobId, 0, nullptr);
    status.check();

    std::vector<char> buffer(kSegment);
    qint64 total = 0;
    for (;;) {
        unsigned got = 0;
        const int result = guard.blob->getSegment(status.get(), unsigned(buffer.size()), buffer.data(), &got);
        status.check();
        if (result == Firebird::IStatus::RESULT_NO_DATA)
            break;
        // A short write counts as a failure, the same as -1.
        if (sink.write(buffer.data(), got) != qint64(got))
            throw DeviceError(sink.errorString());
        total += got;
    }
    guard.blob->close(status.get());
    status.check();
    guard.blob = nullptr;
    return total;
}

} // namespace fb
