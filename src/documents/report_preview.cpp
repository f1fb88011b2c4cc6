/*
 * A dialog that shows a report through QPrintPreviewWidget, with buttons to print, save as PDF,
 * zoom and move between pages. The page setup callback sets up the preview's printer and also the
 * fresh printer made for each print, so both use the same paper. The painter callback draws the
 * pages into whichever printer it is given, and returns a negative number with an error text on
 * failure. The preview widget asks for repaints through paintPreview; after a successful print,
 * printed() is emitted and the preview is drawn again.
 */
#include "documents/report_preview.h"

#include "documents/report_renderer.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

namespace zelvar::documents {

ReportPreview::ReportPreview(const QString &title, PageSetup pageSetup, Painter painter, QWidget *parent)
    : QDialog(parent), m_title(title), m_pageSetup(std::move(pageSetup)), m_painter(std::move(painter)),
      m_printer(new QPrinter(QPrinter::HighResolution))
{
    setWindowTitle(QStringLiteral("Предварительный просмотр: ") + title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_printer->setColorMode(QPrinter::Color);
    m_printer->setDocName(title);
    // This has to run before m_view is created on m_printer, so the preview starts with the
    // report's page.
    m_pageSetup(m_printer);

    auto *bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_view = new QPrintPreviewWidget(m_printer, this);
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPreview);
    // Keeps the "page N of M" label in step with the widget.
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::updatePageLabel);

    bar->addAction(QStringLiteral("Печать..."), this, [this] { print(); })->setObjectName(QStringLiteral("actPrint"));
    bar->addAction(QStringLiteral("Сохранить в PDF..."), this, [this] { exportPdf(); })
        ->setObjectName(QStringLiteral("actPdf"));
    bar->addSeparator();
    bar->addAction(QStringLiteral("Уменьшить"), m_view, [this] { m_view->zoomOut(); });
    bar->addAction(QStringLiteral("Увеличить"), m_view, [this] { m_view->zoomIn(); });
    bar->addAction(QStringLiteral("По ширине"), m_view, &QPrintPreviewWidget::fitToWidth);
    bar->addAction(QStringLiteral("Страница целиком"), m_view, &QPrintPreviewWidget::fitInView);
    bar->addSeparator();
    bar->addAction(QStringLiteral("В начало"), m_view, [this] { m_view->setCurrentPage(1); });
    bar->addAction(QStringLiteral("Назад"), m_view, [this] { m_view->setCurrentPage(m_view->currentPage() - 1); });
    bar->addAction(QStringLiteral("Вперёд"), m_view, [this] { m_view->setCurrentPage(m_view->currentPage() + 1); });
    bar->addAction(QStringLiteral("В конец"), m_view, [this] { m_view->setCurrentPage(m_view->pageCount()); });
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(m_pageLabel);
    bar->addSeparator();
    bar->addAction(QStringLiteral("Закрыть"), this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_view, 1);
    resize(1100, 760);
    // The widget is fitted to its width before the first drawing.
    m_view->fitToWidth();
    m_view->updatePreview();
}

// QPrinter is not a QObject child, so it has to be deleted by hand. m_view, which holds the
// printer, is deleted first so it cannot draw with a deleted printer.
ReportPreview::~ReportPreview()
{
    delete m_view;
    delete m_printer;
}

int ReportPreview::pageCount() const
{
    return m_view->pageCount();
}

// The error text is cleared on every repaint. A negative result shows a dialog only when the
// painter left a message.
void ReportPreview::paintPreview(QPrinter *printer)
{
    m_previewError.clear();
    if (m_painter(printer, &m_previewError) < 0 && !m_previewError.isEmpty())
        ui::dialogs().error(this, m_previewError);
}

void ReportPreview::updatePageLabel()
{
    m_pageLabel->setText(QStringLiteral("Страница %1 из %2").arg(m_view->currentPage()).arg(m_view->pageCount()));
}

// Builds a new printer with the same settings as the preview's, so choices made in the printer
// dialog do not change the preview's printer. Returns false when the dialog is cancelled or
// painting fails, and printed() is emitted only after a successful print.
bool ReportPreview::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    printer.setDocName(m_title);
    m_pageSetup(&printer);
    if (!ui::dialogs().choosePrinter(this, &printer))
        return false;
    QString error;
    if (m_painter(&printer, &error) < 0) {
        ui::dialogs().error(this, error);
        return false;
    }
    emit printed();
    // What the printed() handler changed (marks, the list read again) is
    // what the preview shows from now on.
    m_view->updatePreview();
    return true;
}

// An empty path means the save dialog was cancelled. The ".pdf" test ignores case, so "Report.PDF"
// is kept as it is. writeReportPdf gets the same page setup and painter as the preview.
bool ReportPreview::exportPdf()
{
    QString path = ui::dialogs().saveFileName(this, QStringLiteral("Сохранить в PDF"), m_title + QStringLiteral(".pdf"),
                                              QStringLiteral("Документ PDF (*.pdf)"));
    if (path.isEmpty())
        return false;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    QString error;
    if (writeReportPdf(path, m_title, m_pageSetup, m_painter, &error))
        return true;
    ui::dialogs().error(this, error);
    return false;
}

} // namespace zelvar::documents
