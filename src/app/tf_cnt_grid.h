#pragma once

#include <QDialog>

class QSpinBox;

namespace zelvar {

// The record limit of the lists ("Число отображаемых записей"): how many
// rows every list statement reads at most.
class TfCnt_Grid : public QDialog
{
    Q_OBJECT
public:
    explicit TfCnt_Grid(QWidget *parent = nullptr);

    QSpinBox *limitBox() const { return m_limit; }

    // Shows the dialog modally; on OK a changed limit becomes the data
    // module's RecordLimit and is written to setup.ini. Returns whether
    // the dialog closed with OK (the caller then rebuilds Param_Query).
    static bool run(QWidget *parent);

    // Makes the number in the box the record limit, if it differs.
    void applyLimit() const;

private:
    QSpinBox *m_limit;
};

} // namespace zelvar
