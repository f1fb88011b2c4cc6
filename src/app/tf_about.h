#pragma once

#include <QDialog>

class QLabel;

namespace zelvar {

// "О программе": the versions of the client and of the database, as the
// parameters Ver_Prog and Ver_DB hold them.
class TForm22 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm22(QWidget *parent = nullptr);

    QLabel *clientVersion() const { return m_client; }
    QLabel *databaseVersion() const { return m_database; }

    // Shows the box modally.
    static void run(QWidget *parent);

private:
    QLabel *m_client;
    QLabel *m_database;
};

} // namespace zelvar
