#pragma once

#include "documents/report_layout.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPaintDevice;

namespace zelvar {
class Dataset;
}

namespace zelvar::documents {

// The rows a report prints, as text.
class ReportData
{
public:
    virtual ~ReportData() = default;
    virtual int rowCount() const = 0;
    virtual bool hasField(const QString &field) const = 0;
    // The value of field in row as printed; format as in ReportObject.
    virtual QString text(int row, const QString &field, const QString &format) const = 0;
};

// A dataset's rows, every one of them fetched before printing.
class DatasetReportData : public ReportData
{
public:
    explicit DatasetReportData(Dataset &dataset);
    int rowCount() const override;
    bool hasField(const QString &field) const override;
    QString text(int row, const QString &field, const QString &format) const override;

private:
    Dataset &m_dataset;
};

// Lays a band report out over its data and paints it on a printer, a PDF
// writer or the print preview. The pages are counted in a first pass that
// lays every row out as the painting pass will, so "[TotalPages#]" is known
// on the first page and both passes break pages at the same rows.
class ReportRenderer
{
public:
    ReportRenderer(const ReportLayout &layout, const ReportData &data);

    // The moment that [Date] shows; now unless set.
    void setPrintTime(const QDateTime &time) { m_printTime = time; }

    // Gives the device the page size, orientation and margins of layout.
    static void preparePage(const ReportLayout &layout, QPagedPaintDevice *device);
    // Paints every page; the number of pages, or -1 with error() told.
    int render(QPagedPaintDevice *device);
    // The number of pages the report takes on device, painting nothing.
    int pageCount(QPaintDevice *device);
    const QString &error() const { return m_error; }
    // Whether the layout can be printed over the data: some band to print
    // and every field a column of the data; false with error() told.
    bool check();

    // The text of [Date]: "hh:mm am/pm, <month> dd, yyyy".
    static QString dateText(const QDateTime &time);

private:
    class Pass;

    const ReportLayout &m_layout;
    const ReportData &m_data;
    QDateTime m_printTime;
    QString m_error;
};

// Lays a report's page out on a device.
using ReportPageSetup = std::function<void(QPagedPaintDevice *device)>;
// Paints a report on a device: the number of pages, or -1 with *error said.
using ReportPainter = std::function<int(QPagedPaintDevice *device, QString *error)>;

// Writes a report as the PDF file path: written beside it and moved over
// it, so a failure keeps the old file. False with *error said.
bool writeReportPdf(const QString &path, const QString &title, const ReportPageSetup &setup,
                    const ReportPainter &paint, QString *error);

} // namespace zelvar::documents
