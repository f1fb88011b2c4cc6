#pragma once

#include <QString>
#include <QStringList>

namespace fb {
class Attachment;
class Transaction;
class Error;
} // namespace fb

namespace zelvar {

class Dataset;

// What a dataset needs from the data module: the connection, the two
// transactions, and the one hook through which every database error goes.
class DataContext
{
public:
    virtual ~DataContext() = default;

    virtual fb::Attachment &attachment() = 0;
    virtual fb::Transaction &readTransaction() = 0;
    virtual fb::Transaction &writeTransaction() = 0;
    // Bumped on every (re)connection: prepared statements of an older
    // connection are dropped, not reused.
    virtual quint64 connectionGeneration() const = 0;

    // Called with every database error of the object named. Rolls the write
    // transaction back and tells the user; a lost connection starts the
    // recovery instead.
    virtual void databaseError(const QString &objectName, const fb::Error &error) = 0;

    // A dataset is about to send a write. Inside a unit of work the context
    // keeps the dataset's cached rows to put back if the unit fails; false
    // when the unit has already failed and nothing more may be written.
    virtual bool aboutToWrite(Dataset &dataset) = 0;
    // Ends a write: commits it at once, or, inside a unit of work, leaves
    // it to the unit's commit.
    virtual void commitWrite() = 0;
    // Undoes a write that must not stand (also every earlier write of an
    // open unit of work, which then fails).
    virtual void rollbackWrite() = 0;
    // The row being written is no longer in the database (another
    // workstation deleted it); deleting tells whether it was a delete.
    virtual void rowVanished(const QString &objectName, bool deleting) = 0;
    // Another workstation changed these columns of the row since it was
    // read, and the user changed them too: true to write the user's values
    // over them, false to take the stored row instead.
    virtual bool overwriteChangedColumns(const QString &objectName, const QStringList &columns) = 0;
    // A dataset is about to drop changes that never reached the database:
    // the user is offered to save them first.
    virtual void pendingChangesClosing(Dataset &dataset) = 0;
};

} // namespace zelvar
