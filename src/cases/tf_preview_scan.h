#pragma once

#include "app/form_style.h"

#include <QImage>
#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace zelvar {

class AttachedFiles;
class SaneScanner;
class TDM;

// The preview of a scanned page: "Начать сканирование" acquires a page
// from a scanner (SANE), "Истинный размер" shows it at its size or fitted
// into the window, "Сохранить в БД" stores it in the case's files as a
// JPEG, "Отмена (закрыть)" closes without storing anything.
class TfPreview_Scan : public TfFormStyle
{
    Q_OBJECT
public:
    static constexpr const char *kClassName = "TfPreview_Scan";

    TfPreview_Scan(TDM &dm, AttachedFiles &files, QWidget *parent = nullptr);
    ~TfPreview_Scan() override;

    // ---- commands ----
    // Chooses the device (asking when there are several) and acquires one
    // page; false when no page came (the user was told why).
    bool startScan();
    // Stores the page; true when stored (the window then closes).
    bool saveToDatabase();
    void setTrueSize(bool trueSize);

    const QImage &page() const { return m_page; }
    void setPage(const QImage &page);
    QString deviceName() const { return m_device; }
    SaneScanner &scanner() const { return *m_scanner; }
    QCheckBox *trueSizeBox() const { return m_trueSize; }
    QPushButton *scanButton() const { return m_scan; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }
    QLabel *imageLabel() const { return m_image; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool chooseDevice();
    void showPage();

    TDM &m_dm;
    AttachedFiles &m_files;
    std::unique_ptr<SaneScanner> m_scanner;
    QString m_device;
    QImage m_page;
    QScrollArea *m_area = nullptr;
    QLabel *m_image = nullptr;
    QCheckBox *m_trueSize = nullptr;
    QPushButton *m_scan = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace zelvar
