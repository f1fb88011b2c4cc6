/*
 * Prints one of a fixed set of case-file documents for the data module's current dReg_post row.
 * print looks the kind up in caseFileDocuments, reads Export_proc2 through way(), then either
 * connects the office suite or checks that the word processor is installed. It also performs the
 * document's Before step, choosing a bailiffs' office, before it builds the PrintRequest. On the
 * office path the notice-number step is handed to OfficePrinter as a callback. On the
 * word-processor path DocumentPrinter renders the document, TemplateFiller writes the notice
 * number and the WordSession presents the result. Only after the document is shown does setFlags
 * write the document's flags to the case in one unit of work.
 */
#include "documents/case_file_print.h"

#include "data/data_module.h"
#include "data/dataset.h"
#include "data/unit_of_work.h"
#include "documents/document_file.h"
#include "documents/document_printer.h"
#include "documents/office_printer.h"
#include "documents/oo_writer.h"
#include "documents/template_filler.h"
#include "documents/word_session.h"
#include "reference/reference_windows.h"
#include "ui/dialogs.h"

namespace zelvar::documents {

namespace {

const QString kCase = QStringLiteral("dReg_post");
const QString kNoticeNumber = QStringLiteral("@nn_izv");
const QString kErrorCaption = QStringLiteral("Ошибка!");

// Null, blank, or anything whose integer value is 0 counts as unset; a non-numeric text such as
// "x" also gives toInt 0 and so counts as empty.
bool isEmptyOrZero(const QVariant &value)
{
    return value.isNull() || value.toString().trimmed().isEmpty() || value.toInt() == 0;
}

} // namespace

const QList<CaseFileDocument> &caseFileDocuments()
{
    using B = CaseFileDocument::Before;
    // PR_DOC_OPRED_IZV goes with the notice number, before the determination
    // is shown: the number is the case's from then on.
    static const QList<CaseFileDocument> documents = {
        {0, B::NoticeNumber, {QStringLiteral("PR_PRINT_OPRED_IZV")}},
        {7, B::Nothing, {QStringLiteral("PR_DOC_PROT_RASS"), QStringLiteral("PR_PRINT_PROT_RASS")}},
        {8, B::Nothing, {QStringLiteral("PR_DOC_POST"), QStringLiteral("PR_PRINT_POST")}},
        {12, B::Nothing, {QStringLiteral("PR_IZV_KVIT"), QStringLiteral("PR_PRINT_IZV_KVIT")}},
        {13, B::BailiffsOffice, {QStringLiteral("PR_DOC_SSP"), QStringLiteral("PR_PRINT_DOC_SSP")}},
    };
    return documents;
}

// A linear search over the five entries; their kinds are distinct, so the first match is the only
// one, and an unknown kind gives nullptr.
const CaseFileDocument *caseFileDocument(int kind)
{
    for (const CaseFileDocument &d : caseFileDocuments())
        if (d.kind == kind)
            return &d;
    return nullptr;
}

// The default chooser opens the TfSp_SSP directory; setOfficeChooser can replace it.
CaseFilePrint::CaseFilePrint(TDM &dm, WordSession &session, QWidget *parent)
    : m_dm(dm),
      m_session(session),
      m_parent(parent),
      m_chooseOffice([](QWidget *p) { return chooseFromDirectory(p, QStringLiteral("TfSp_SSP")); })
{
}

void CaseFilePrint::error(const QString &text)
{
    ui::dialogs().error(m_parent, text, kErrorCaption);
}

std::optional<CaseFilePrint::Way> CaseFilePrint::way()
{
    // Trimmed, then only the integers 0 and 1 are accepted; an empty value, "2" or "abc" all lead
    // to the message and nullopt.
    const QString value = m_dm.param(QStringLiteral("Export_proc2")).trimmed();
    bool number = false;
    const int way = value.toInt(&number);
    if (number && way == 0)
        return Way::WordProcessor;
    if (number && way == 1)
        return Way::OfficeSuite;
    error(QStringLiteral("Параметр Export_proc2 = \"%1\" не задаёт способ печати документов. "
                         "Установите параметр Export_proc2 = 0 для печати через текстовый процессор.")
              .arg(value));
    return std::nullopt;
}

CaseFilePrint::Result CaseFilePrint::print(int kind)
{
    const CaseFileDocument *document = caseFileDocument(kind);
    Dataset *record = m_dm.dataset(kCase);
    // Fails without a message when the kind is unknown, the case dataset cannot be opened or it
    // has no current row; nothing has been shown or written at that point.
    if (!document || (!record->isOpen() && !record->open()) || record->currentRow() < 0)
        return Result::Failed;
    const std::optional<Way> way = this->way();
    if (!way)
        return Result::Failed;
    // The office suite is connected for the whole command and left with
    // the document open in it.
    std::unique_ptr<TOOWriter> writer;
    // The connection flag is set before Connect and cleared once OfficePrinter has finished,
    // whether or not the document was shown.
    if (*way == Way::OfficeSuite) {
        writer = std::make_unique<TOOWriter>(OfficeSettings::fromConfig(m_dm.config()));
        writer->setConnect(true);
        if (!writer->Connect()) {
            ui::dialogs().message(m_parent, ui::Dialogs::Icon::None, QString(), officeNotInstalledText(), QMessageBox::Ok,
                                  QMessageBox::Ok);
            return Result::Failed;
        }
    } else if (!m_session.checkWordInstalled(m_parent)) {
        return Result::Failed;
    }

    // The office is posted into the case before the request is built, so the rendered letter uses
    // the stored ID_SP_SSP. Cancelling the chooser returns Cancelled and leaves the case
    // unchanged.
    if (document->before == CaseFileDocument::Before::BailiffsOffice) {
        // the letter is made for the office chosen, so it is in the case first
        const std::optional<QVariant> office = m_chooseOffice(m_parent);
        if (!office)
            return Result::Cancelled;
        // If edit, setValue or post fails, the edit is cancelled so the dataset is not left in
        // edit state.
        if (!record->edit() || !record->setValue(QStringLiteral("ID_SP_SSP"), *office) || !record->post()) {
            record->cancel();
            return Result::Failed;
        }
    }

    PrintRequest request;
    request.caseId = record->value(QStringLiteral("ID"));
    request.kind = kind;
    // For the notice document, @nn_izv is listed in kept so it survives rendering and can be
    // filled once the number is drawn.
    const bool numbered = document->before == CaseFileDocument::Before::NoticeNumber;
    if (numbered)
        request.kept = {kNoticeNumber};

    if (writer) {
        OfficePrinter printer(m_dm, *writer, m_parent);
        OfficePrinter::BeforeFill numbering;
        // The callback draws the number and assigns it, returning false when no number was
        // obtained, which stops the office print.
        if (numbered)
            numbering = [this](PlaceholderValues &values) {
                const std::optional<QString> number = noticeNumber();
                if (number)
                    values.assign(kNoticeNumber, *number);
                return number.has_value();
            };
        // When shown is false and the error is empty, no extra message is shown.
        const bool shown = printer.print(request, numbering);
        writer->setConnect(false);
        if (!shown) {
            if (!printer.error().isEmpty())
                error(printer.error());
            return Result::Failed;
        }
        // Flags are written only after the document is in the office suite; a failed flag write
        // gives Failed even though the document stays open.
        return setFlags(document->flags) ? Result::Printed : Result::Failed;
    }

    DocumentPrinter printer(m_dm);
    std::unique_ptr<DocumentFile> file = printer.render(request);
    if (!file) {
        error(printer.error());
        return Result::Failed;
    }
    // The number is drawn only after render succeeded, so a failed render uses none.
    if (numbered) {
        const std::optional<QString> number = noticeNumber();
        if (!number)
            return Result::Failed;
        PlaceholderValues values;
        values.set(kNoticeNumber, *number);
        // TemplateFiller reports failure by throwing DocumentError; by then the number is already
        // stored in the case.
        try {
            TemplateFiller(*file).fill(values);
        } catch (const DocumentError &e) {
            error(e.message());
            return Result::Failed;
        }
    }

    // the session names its exchange file after the case documents' current row
    if (Dataset *documents = m_dm.dataset(QStringLiteral("dDoc_Delo")); !documents->isOpen())
        documents->open();
    m_session.setTIP_DOC(kind);
    try {
        // A WordError from starting the session, adopting the file or presenting it quits the word
        // processor and fails without setting any flags.
        m_session.RunWord();
        m_session.word().adoptDoc(std::move(file));
        m_session.present();
    } catch (const WordError &e) {
        m_session.QuitWord();
        error(e.message());
        return Result::Failed;
    }
    return setFlags(document->flags) ? Result::Printed : Result::Failed;
}

std::optional<QString> CaseFilePrint::noticeNumber()
{
    Dataset *record = m_dm.dataset(kCase);
    const QVariant stored = record->value(QStringLiteral("NOMER_IZV"));
    // An existing number is reused only when PR_DOC_OPRED_IZV is set and NOMER_IZV is not null;
    // for example, NOMER_IZV 57 with the flag 1 gives "57" without touching the generator.
    if (!isEmptyOrZero(record->value(QStringLiteral("PR_DOC_OPRED_IZV"))) && !stored.isNull())
        return QString::number(stored.toLongLong());

    // The next number is read inside a unit of work that is committed only after the case row has
    // been posted with it.
    UnitOfWork unit(m_dm, QStringLiteral("spAdd_NN_REG_IZV"));
    const auto row = unit.exec(QStringLiteral("select P_NEXT_NN from NEXT_NN_REG_IZV"));
    if (!row || row->isEmpty() || row->front().isNull()) {
        // the unit rolls the write transaction back as it goes
        error(QStringLiteral("Ошибка генерации номера извещения!"));
        return std::nullopt;
    }
    // toLongLong followed by QString::number gives the plain decimal form, for example 1024 →
    // "1024".
    const qlonglong number = row->front().toLongLong();
    // The number and the flag are stored together, so a later call reuses this number instead of
    // drawing another.
    if (!record->edit() || !record->setValue(QStringLiteral("NOMER_IZV"), number)
        || !record->setValue(QStringLiteral("PR_DOC_OPRED_IZV"), 1) || !record->post()) {
        record->cancel();
        return std::nullopt;
    }
    if (!unit.commit())
        return std::nullopt;
    return QString::number(number);
}

bool CaseFilePrint::setFlags(const QStringList &flags)
{
    Dataset *record = m_dm.dataset(kCase);
    // The unit is created before the edit, so all flag writes are committed together by
    // unit.commit; an early return leaves it uncommitted.
    UnitOfWork unit(m_dm, kCase);
    if (!record->edit())
        return false;
    // Every flag of the document is set to 1; for kind 7 these are PR_DOC_PROT_RASS and
    // PR_PRINT_PROT_RASS.
    for (const QString &flag : flags)
        record->setValue(flag, 1);
    if (!record->post()) {
        record->cancel();
        return false;
    }
    return unit.commit();
}

} // namespace zelvar::documents
