#include "documents/card_print_command.h"

#include "cases/proceedings_page_view.h"
#include "cases/proceedings_tab.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "documents/card_print.h"
#include "documents/document_file.h"
#include "documents/document_printer.h"
#include "documents/office_printer.h"
#include "documents/oo_writer.h"
#include "documents/word_session.h"
#include "ui/dialogs.h"
#include "ui/wait_form.h"

namespace zelvar::documents {

namespace {

const QString kErrorCaption = QStringLiteral("Ошибка!");

void show(QWidget *parent, const CardMessage &message)
{
    const ui::Dialogs::Icon icon = message.icon == CardMessage::Icon::Error     ? ui::Dialogs::Icon::Critical
                                   : message.icon == CardMessage::Icon::Warning ? ui::Dialogs::Icon::Warning
                                                                                : ui::Dialogs::Icon::None;
    ui::dialogs().message(parent, icon, message.caption, message.text, QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace

bool CardPrintCommand::run(TDM &dm, WordSession &session, int page, const QVariant &caseId, const QVariantMap &values,
                           QWidget *parent)
{
    CardPrint print(dm);
    // Connected when the page prints through the office suite, and
    // disconnected when the command ends, the document left open in it.
    std::unique_ptr<TOOWriter> writer;
    print.setOfficeConnect([&] {
        writer = std::make_unique<TOOWriter>(OfficeSettings::fromConfig(dm.config()));
        writer->setConnect(true);
        return writer->Connect();
    });
    const CardOutcome outcome = print.prepare(page, caseId, values);
    if (outcome.kind == CardOutcome::Kind::Message)
        show(parent, outcome.message);
    if (outcome.kind != CardOutcome::Kind::Print)
        return false;
    const CardPrintJob &job = outcome.job;
    if (job.postCaseFirst && !print.postCase(caseId))
        return false;  // the data module has told why

    ui::BusyCursor cursor;
    auto notice = ui::Show_Wait_Form(QStringLiteral("Формирование документа для печати..."));
    auto fail = [&](const QString &text) {
        notice.reset();
        cursor.release();
        ui::dialogs().error(parent, text, kErrorCaption);
        return false;
    };
    if (job.officeSuite && writer) {
        OfficePrinter printer(dm, *writer, parent);
        if (!printer.print(job.request))
            return fail(printer.error());
        writer->setConnect(false);
        notice.reset();
        cursor.release();
        print.markPrinted(caseId, job.mark);
        return true;
    }
    // Filled before the session is touched: a document that cannot be made
    // leaves the one the user may still have open in the word processor.
    DocumentPrinter printer(dm);
    std::unique_ptr<DocumentFile> document = printer.render(job.request);
    if (!document)
        return fail(printer.error());
    try {
        // The session names its file after the current case document, and
        // stores into the document of this kind.
        if (Dataset *docs = dm.dataset(QStringLiteral("dDoc_Delo")); docs && docs->isOpen() && job.request.documentId.isValid()
                                                                      && !job.request.documentId.isNull())
            docs->locate({QStringLiteral("ID")}, {job.request.documentId});
        session.setTIP_DOC(job.request.kind);
        session.RunWord();
        session.word().adoptDoc(std::move(document));
        notice.reset();
        session.present();
    } catch (const WordError &e) {
        return fail(e.message());
    }
    notice.reset();
    cursor.release();
    // Marked printed only once the document is there to be printed.
    print.markPrinted(caseId, job.mark);
    return true;
}

namespace {

void printShownPage(ProceedingsTab &tab, TDM &dm, WordSession &session)
{
    ProceedingsPageView *view = tab.currentView();
    if (!view)
        return;
    const QVariant caseId = dm.dataset(QStringLiteral("dReg_post"))->value(QStringLiteral("ID"));
    CardPrintCommand::run(dm, session, tab.currentPage(), caseId, view->values(), &tab);
}

} // namespace

void registerCardPrinting()
{
    ProceedingsTab::setPrinter([](ProceedingsTab &tab) {
        if (TDM *dm = TDM::instance())
            printShownPage(tab, *dm, WordSession::instance());
    });
}

void registerCardPrinting(TDM &dm, WordSession &session)
{
    ProceedingsTab::setPrinter([&dm, &session](ProceedingsTab &tab) { printShownPage(tab, dm, session); });
}

} // namespace zelvar::documents
