#pragma once

#include "documents/report_renderer.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPagedPaintDevice;
class QPrintPreviewWidget;
class QPrinter;

namespace zelvar::documents {

// The preview of a report: its pages at a chosen zoom, with printing and
// saving as PDF. Only printing counts as printed: printed() is emitted
// after the pages went to the printer the user chose, never for the
// preview or a saved file.
class ReportPreview : public QDialog
{
    Q_OBJECT
public:
    using PageSetup = ReportPageSetup;
    using Painter = ReportPainter;

    ReportPreview(const QString &title, PageSetup pageSetup, Painter painter, QWidget *parent = nullptr);
    ~ReportPreview() override;

    QPrintPreviewWidget *view() const { return m_view; }
    int pageCount() const;

    // "Печать": the print dialog, then the pages on the chosen printer.
    bool print();
    // "Сохранить в PDF": a file chosen by the user; nothing counts as printed.
    bool exportPdf();

signals:
    void printed();

private:
    void paintPreview(QPrinter *printer);
    void updatePageLabel();

    QString m_title;
    PageSetup m_pageSetup;
    Painter m_painter;
    QPrinter *m_printer;
    QPrintPreviewWidget *m_view;
    QLabel *m_pageLabel;
    QString m_previewError;
};

} // namespace zelvar::documents
