/*
 * Tests for the report template designer, run over the test data module. The fixture sets CNT_GRID
 * on the dSpisok_All_Prot dataset, then builds a fresh TfReportDesigner. Its helpers place
 * objects, turn page millimetres into view pixels and write raw files. Each test drives the
 * designer's scene, properties panel and view, then checks the resulting ReportLayout: its JSON
 * round trip through save and open, the refusal of damaged files, preview and printing, the
 * unsaved-changes questions and the work-menu command. The fixture's dialogs object takes queued
 * answers and file names before the call that asks, and its texts() and shown() give back what was
 * displayed.
 */
#include "app/tf_main.h"
#include "documents/report_design_scene.h"
#include "documents/report_preview.h"
#include "documents/report_properties_panel.h"
#include "documents/tf_report_designer.h"
#include "support/data_module_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsView>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace zelvar::documents {
namespace {

using Kind = ReportBand::Kind;

class ReportDesignerTest : public test::DataModuleFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because it provides dm and the datasets that ds()
        // looks up.
        DataModuleFixture::SetUp();
        // As the start of the program sets it.
        ds(QStringLiteral("dSpisok_All_Prot")).setParam(QStringLiteral("CNT_GRID"), 500);
        // The designer is built only after CNT_GRID is set, because building it opens the general
        // list to fill the field list; the first test checks that the list is open.
        designer = std::make_unique<TfReportDesigner>(*dm);
    }
    void TearDown() override
    {
        // The designer holds a reference to *dm, so it is destroyed before the base tear-down
        // disposes of the data module.
        designer.reset();
        DataModuleFixture::TearDown();
    }

    ReportDesignScene &scene() { return *designer->scene(); }
    // Every file a test writes lives under the fixture's localFolder.
    QString file(const QString &name) const { return localFolder + QLatin1Char('/') + name; }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // A failed ASSERT here ends only this helper; the test goes on, marked as failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A case of the general list, entered by another workstation.
    int storedCase(const QString &protocol)
    {
        // Returns what the fixture's insert gives back for the new REG_POST row. STATUS_DELO 1
        // puts the row among the cases the general list shows, which the preview test counts.
        return insert(QStringLiteral("REG_POST"), {{QStringLiteral("STATUS_DELO"), 1},
                                                   {QStringLiteral("N_PROTOKOL"), protocol},
                                                   {QStringLiteral("NARUSHEN"), 2},
                                                   {QStringLiteral("FAM"), QStringLiteral("Иванов")}});
    }
    // The view's pixel for a point of the page, in millimetres.
    QPoint pixel(QPointF mm) const { return designer->view()->mapFromScene(mm); }

    // A title text and a data field, both edited.
    void placeTwoObjects()
    {
        // insertText selects the new item, so the panel edits below apply to it; the second test
        // reads each of these values back from the saved file.
        scene().setCurrentBand(Kind::Title);
        ReportObjectItem *title = designer->insertText();
        ASSERT_TRUE(title);
        ReportPropertiesPanel &panel = *designer->panel();
        panel.textEdit()->setPlainText(QStringLiteral("Общий список дел"));
        panel.fontSizeBox()->setValue(14);
        panel.boldBox()->setChecked(true);
        panel.frameBox()->setChecked(true);
        // Index 1 in both alignment boxes gives Qt::AlignHCenter | Qt::AlignVCenter, as the saved
        // title shows.
        panel.horizontalBox()->setCurrentIndex(1);
        panel.verticalBox()->setCurrentIndex(1);
        // Coordinates are millimetres relative to the band, so the title ends up at (20, 2) with
        // size 120 × 7.
        scene().moveObject(title, Kind::Title, {20, 2});
        scene().resizeObject(title, {120, 7});

        scene().setCurrentBand(Kind::Data);
        // The field takes the default 30 × 5 mm rect at (0, 0) and becomes the selected object,
        // which the drag test relies on.
        ASSERT_TRUE(designer->insertField(QStringLiteral("N_PROTOKOL")));
    }

    std::unique_ptr<TfReportDesigner> designer;
};

TEST_F(ReportDesignerTest, StartsAsAnEmptyA4PageOverTheGeneralList)
{
    const ReportLayout layout = scene().reportLayout();
    // A blank layout is an A4 sheet, 210 × 297 mm, with 10 mm margins on every side.
    EXPECT_EQ(layout.pageSize, QSizeF(210, 297));
    EXPECT_EQ(layout.margins, QMarginsF(10, 10, 10, 10));
    EXPECT_EQ(layout.dataSource, QStringLiteral("frxDBDataset1"));
    EXPECT_EQ(layout.dataset, QStringLiteral("dSpisok_All_Prot"));
    // Every band is present at the start, in printing order, and none holds an object.
    EXPECT_EQ(scene().bands(), ReportDesignScene::bandOrder());
    for (const ReportBand &b : layout.bands)
        EXPECT_TRUE(b.objects.isEmpty());
    EXPECT_FALSE(designer->isModified());
    EXPECT_TRUE(designer->windowTitle().startsWith(QStringLiteral("Редактор шаблонов документов для печати")));
    // The field list holds the columns of the general list.
    EXPECT_TRUE(ds(QStringLiteral("dSpisok_All_Prot")).isOpen());
    EXPECT_FALSE(designer->fieldList()->findItems(QStringLiteral("N_PROTOKOL"), Qt::MatchExactly).isEmpty());
    EXPECT_FALSE(designer->fieldList()->findItems(QStringLiteral("NAIMNARUSHITEL"), Qt::MatchExactly).isEmpty());
}

TEST_F(ReportDesignerTest, PlacedObjectsMoveWithTheMouseAndComeBackFromTheFile)
{
    placeTwoObjects();
    // The window has to be exposed before QTest mouse events on the viewport reach the scene.
    designer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(designer.get()));
    ReportObjectItem *field = scene().selectedObject();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->object().rect, QRectF(0, 0, 30, 5));

    // Dragged 15 mm right: it lands on a whole millimetre.
    QWidget *viewport = designer->view()->viewport();
    // The grip (10, 2) lies inside the 30 × 5 field and away from its corner square, so the press
    // starts a move and not a resize.
    const QPointF grip = field->scenePos() + QPointF(10, 2);
    QTest::mousePress(viewport, Qt::LeftButton, {}, pixel(grip));
    // The intermediate move makes the press into a drag before the final position is reached.
    QTest::mouseMove(viewport, pixel(grip + QPointF(7, 0)));
    // The 0.2 mm downward offset is dropped, because a dragged position snaps to whole
    // millimetres; the expected top-left is (15, 0).
    QTest::mouseMove(viewport, pixel(grip + QPointF(15, 0.2)));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pixel(grip + QPointF(15, 0.2)));
    EXPECT_EQ(field->band(), Kind::Data);
    EXPECT_EQ(field->object().rect, QRectF(15, 0, 30, 5));
    // The panel's X box follows a mouse move without any extra call.
    EXPECT_EQ(designer->panel()->xBox()->value(), 15);

    // The corner square makes it 10 mm wider and 1 mm higher.
    const QPointF corner = field->scenePos() + QPointF(30, 5);
    QTest::mousePress(viewport, Qt::LeftButton, {}, pixel(corner));
    QTest::mouseMove(viewport, pixel(corner + QPointF(10, 1)));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pixel(corner + QPointF(10, 1)));
    EXPECT_EQ(field->object().rect, QRectF(15, 0, 40, 6));

    // Dropped on the column header band, it belongs to it.
    const QRectF header = scene().bandRect(Kind::ColumnHeader);
    // The grip is 1 mm below the object's top. Released at the header's top + 2, the object's top
    // lands 1 mm into the band: hence y 1 and an unchanged x of 15.
    const QPointF from = field->scenePos() + QPointF(1, 1);
    QTest::mousePress(viewport, Qt::LeftButton, {}, pixel(from));
    QTest::mouseMove(viewport, pixel(QPointF(from.x(), header.top() + 2)));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pixel(QPointF(from.x(), header.top() + 2)));
    EXPECT_EQ(field->band(), Kind::ColumnHeader);
    EXPECT_EQ(field->object().rect.topLeft(), QPointF(15, 1));
    EXPECT_TRUE(designer->isModified());

    const QString path = file(QStringLiteral("список"));
    // The answered name has no extension; save appends .zrp, and the window title shows the new
    // name.
    dialogs.answerFile(path);
    ASSERT_TRUE(designer->save());
    EXPECT_EQ(designer->fileName(), path + QStringLiteral(".zrp"));
    EXPECT_FALSE(designer->isModified());
    EXPECT_TRUE(designer->windowTitle().contains(QStringLiteral("список.zrp")));

    // A second designer over the same data module reads the file back; no message may appear, and
    // the layout must equal this one byte for byte as JSON.
    TfReportDesigner reopened(*dm);
    dialogs.answerFile(path + QStringLiteral(".zrp"));
    ASSERT_TRUE(reopened.openLayout());
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(reopened.isModified());
    EXPECT_EQ(reopened.scene()->reportLayout().toJson(), scene().reportLayout().toJson());

    const ReportLayout layout = reopened.scene()->reportLayout();
    ASSERT_EQ(layout.band(Kind::Title)->objects.size(), 1);
    const ReportObject &title = layout.band(Kind::Title)->objects.first();
    EXPECT_EQ(title.kind, ReportObject::Kind::Text);
    // Object names follow insertion order, Memo1 for the title and Memo2 for the field, and they
    // survive the move between bands.
    EXPECT_EQ(title.name, QStringLiteral("Memo1"));
    EXPECT_EQ(title.text, QStringLiteral("Общий список дел"));
    EXPECT_EQ(title.rect, QRectF(20, 2, 120, 7));
    EXPECT_EQ(title.fontSize, 14);
    EXPECT_TRUE(title.bold);
    EXPECT_TRUE(title.frame);
    EXPECT_EQ(title.alignment, Qt::AlignHCenter | Qt::AlignVCenter);
    ASSERT_EQ(layout.band(Kind::ColumnHeader)->objects.size(), 1);
    const ReportObject &moved = layout.band(Kind::ColumnHeader)->objects.first();
    EXPECT_EQ(moved.kind, ReportObject::Kind::Field);
    EXPECT_EQ(moved.name, QStringLiteral("Memo2"));
    EXPECT_EQ(moved.text, QStringLiteral("N_PROTOKOL"));
    EXPECT_EQ(moved.rect, QRectF(15, 1, 40, 6));
    // The field left the Data band, so only the column header band holds it in the file.
    EXPECT_TRUE(layout.band(Kind::Data)->objects.isEmpty());
}

TEST_F(ReportDesignerTest, SceneKeepsObjectsOnThePageAndBandsOnTheSheet)
{
    scene().setCurrentBand(Kind::PageFooter);
    ReportObjectItem *item = designer->insertText();
    ASSERT_TRUE(item);
    // A new text goes into the current band.
    EXPECT_EQ(item->band(), Kind::PageFooter);

    struct Case
    {
        const char *what;
        QPointF pos;
        QSizeF size;
        QRectF expected;
    };
    // Each case moves and then resizes the one object in the page footer. Worked numbers: the
    // printable width is 210 − 10 − 10 = 190 mm, so x 250 with width 50 is clamped to 190 − 50 =
    // 140; x 100 leaves 90 mm, so width 500 becomes 90; y 1.26 rounds to a tenth, 1.3; sizes below
    // 1 mm become 1 × 1.
    const Case cases[] = {
        {"inside", {12.3, 1.26}, {50, 4}, {12.3, 1.3, 50, 4}},
        {"left of the margin", {-5, 0}, {50, 4}, {0, 0, 50, 4}},
        {"past the right edge", {250, 0}, {50, 4}, {140, 0, 50, 4}},
        {"below the band's bottom", {0, 30}, {50, 4}, {0, 7, 50, 4}},
        {"too small", {0, 0}, {0.2, 0}, {0, 0, 1, 1}},
        {"wider than the page leaves", {100, 0}, {500, 3}, {100, 0, 90, 3}},
    };
    for (const Case &c : cases) {
        scene().moveObject(item, Kind::PageFooter, c.pos);
        scene().resizeObject(item, c.size);
        EXPECT_EQ(item->object().rect, c.expected) << c.what;
    }

    // A band grows only as far as the sheet leaves room, and what it holds
    // comes up when it shrinks.
    scene().moveObject(item, Kind::PageFooter, {0, 7});
    designer->panel()->bandHeightBox()->setValue(3);
    EXPECT_EQ(scene().bandHeight(Kind::PageFooter), 3);
    // After the band shrinks to 3 mm, the object sitting at y 7 is pulled up to y 2.
    EXPECT_EQ(item->object().rect.y(), 2);
    EXPECT_FALSE(scene().addBand(Kind::Title)) << "already there";
    scene().removeBand(Kind::Title);
    scene().setBandHeight(Kind::PageFooter, 1000);
    // 277 mm is the sheet's 297 less both 10 mm margins; the footer may grow only into what the
    // other bands leave of it.
    EXPECT_EQ(scene().bandHeight(Kind::PageFooter), 277 - 6 - 8 - 6 - 1);
    QString error;
    // A layout whose bands fill the whole sheet must still be accepted when read back from its own
    // JSON.
    EXPECT_TRUE(ReportLayout::fromJson(scene().reportLayout().toJson(), &error)) << error.toStdString();
    EXPECT_FALSE(scene().addBand(Kind::Title)) << "no room left";
    scene().setBandHeight(Kind::PageFooter, 8);
    // Shrinking the footer leaves room again, and the re-added Title takes its place in bandOrder.
    EXPECT_TRUE(scene().addBand(Kind::Title));
    EXPECT_EQ(scene().bands(), ReportDesignScene::bandOrder()) << "bands keep their printing order";
}

TEST_F(ReportDesignerTest, BandsAreAddedAndRemovedWithTheirObjects)
{
    scene().setCurrentBand(Kind::PageHeader);
    ASSERT_TRUE(designer->insertField(QStringLiteral("NN")));

    // The band holds a field, so removeBand asks first; the queued No keeps the band and its
    // object.
    dialogs.answer(QMessageBox::No);
    designer->removeBand();
    EXPECT_TRUE(scene().hasBand(Kind::PageHeader));
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_EQ(dialogs.texts().first(), QStringLiteral("Удалить полосу «Заголовок страницы» вместе с её объектами?"));

    dialogs.answer(QMessageBox::Yes);
    designer->removeBand();
    EXPECT_FALSE(scene().hasBand(Kind::PageHeader));
    EXPECT_TRUE(scene().objectItems().isEmpty());
    // Once the current band is gone, Data becomes current.
    EXPECT_EQ(scene().currentBand(), Kind::Data);

    // An empty band goes without a question.
    dialogs.clear();
    scene().setCurrentBand(Kind::Title);
    designer->removeBand();
    EXPECT_FALSE(scene().hasBand(Kind::Title));
    EXPECT_TRUE(dialogs.texts().isEmpty());

    // The header goes back before ColumnHeader, and Title stays absent, because it was removed
    // above; the panel's band box follows the new current band.
    EXPECT_TRUE(designer->addBand(Kind::PageHeader));
    EXPECT_EQ(scene().bands(), (QList<Kind>{Kind::PageHeader, Kind::ColumnHeader, Kind::Data, Kind::PageFooter}));
    EXPECT_EQ(scene().currentBand(), Kind::PageHeader);
    EXPECT_EQ(designer->panel()->bandBox()->currentText(), QStringLiteral("Заголовок страницы"));
}

TEST_F(ReportDesignerTest, PanelEditsAndDeletesTheSelectedObject)
{
    ReportObjectItem *field = designer->insertField(QStringLiteral("NN"));
    ASSERT_TRUE(field);
    ReportPropertiesPanel &panel = *designer->panel();
    EXPECT_TRUE(panel.objectGroup()->isEnabled());
    // Changing the column in the field box rewrites the selected field's text at once.
    panel.fieldBox()->setCurrentText(QStringLiteral("NAIMNARUSHITEL"));
    // Index 2 in both boxes gives Qt::AlignRight | Qt::AlignBottom.
    panel.horizontalBox()->setCurrentIndex(2);
    panel.verticalBox()->setCurrentIndex(2);
    panel.widthBox()->setValue(60);
    EXPECT_EQ(field->object().text, QStringLiteral("NAIMNARUSHITEL"));
    EXPECT_EQ(field->object().alignment, Qt::AlignRight | Qt::AlignBottom);
    EXPECT_EQ(field->object().rect.width(), 60);

    // Delete on the page removes the selected object.
    designer->show();
    designer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(designer.get()));
    designer->view()->setFocus();
    QTest::keyClick(designer->view(), Qt::Key_Delete);
    EXPECT_TRUE(scene().objectItems().isEmpty());
    // With nothing selected, the panel's object group is disabled.
    EXPECT_FALSE(panel.objectGroup()->isEnabled());
}

TEST_F(ReportDesignerTest, DamagedFileIsRefusedAndTheLayoutStays)
{
    placeTwoObjects();
    const QString good = file(QStringLiteral("good.zrp"));
    // saveTo sets the designer's file name to good, which every case below expects to stay
    // unchanged.
    ASSERT_TRUE(designer->saveTo(good));
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray json = goodFile.readAll();
    scene().setCurrentBand(Kind::PageFooter);
    // The insert leaves the designer modified. before is the layout that every refused open must
    // keep.
    designer->insertText();   // an unsaved change
    const QByteArray before = scene().reportLayout().toJson();

    // Each replacement first checks that its pattern occurs in the saved JSON, so that no case
    // silently tests the good file.
    auto replaced = [&json](const char *from, const char *to) {
        QByteArray b = json;
        EXPECT_TRUE(b.contains(from)) << from;
        return b.replace(from, to);
    };
    struct Case
    {
        const char *what;
        QByteArray content;
        QString reason;
    };
    const Case cases[] = {
        {"truncated", json.left(json.size() / 2), QStringLiteral("ошибка разбора в позиции")},
        {"empty", QByteArray(), QStringLiteral("ошибка разбора в позиции")},
        {"another file", "{\"name\": \"x\"}", QStringLiteral("это не шаблон отчёта программы")},
        {"size as text", replaced("\"size\": 14", "\"size\": \"14\""), QStringLiteral("«size» должно быть числом")},
        {"bold as text", replaced("\"bold\": true", "\"bold\": \"да\""), QStringLiteral("«bold» должно быть true или false")},
        {"bands not a list", replaced("\"bands\": [", "\"bands\": 1, \"x\": ["), QStringLiteral("нет списка полос отчёта")},
        {"unknown band", replaced("\"kind\": \"pageHeader\"", "\"kind\": \"sidebar\""), QStringLiteral("неизвестная полоса «sidebar»")},
        {"band of a number", replaced("\"kind\": \"pageHeader\"", "\"kind\": 3"), QStringLiteral("полоса отчёта записана не объектом")},
        {"objects not a list", replaced("\"objects\": [\n", "\"objects\": {}, \"x\": [\n"), QStringLiteral("объекты полосы должны быть списком")},
        {"unknown kind", replaced("\"kind\": \"field\"", "\"kind\": \"picture\""), QStringLiteral("вид объекта «picture» не text и не field")},
    };
    for (const Case &c : cases) {
        const QString path = file(QStringLiteral("bad.zrp"));
        write(path, c.content);
        dialogs.clear();
        // A refused open leaves the layout, the file name and the modified flag as they were, and
        // it shows a single critical message naming the path and the reason.
        EXPECT_FALSE(designer->openFile(path)) << c.what;
        ASSERT_EQ(dialogs.shown().size(), 1) << c.what;
        EXPECT_EQ(dialogs.shown().first().icon, ui::Dialogs::Icon::Critical);
        const QString text = dialogs.texts().first();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Не удалось открыть шаблон «%1»: ").arg(path))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << c.what << ": " << text.toStdString();
        EXPECT_EQ(scene().reportLayout().toJson(), before) << c.what;
        EXPECT_EQ(designer->fileName(), good);
        EXPECT_TRUE(designer->isModified());
    }

    // Through "Открыть...": the changes are kept unsaved on request, then
    // a missing file is told and the page stays.
    dialogs.clear();
    // The answers are queued in the order of asking: No to saving the changes, then the name of
    // the file that does not exist.
    dialogs.answer(QMessageBox::No);
    dialogs.answerFile(file(QStringLiteral("нет такого.zrp")));
    EXPECT_FALSE(designer->openLayout());
    // The save question comes before the open error, and the page is left as it was.
    EXPECT_EQ(dialogs.texts(), (QStringList{TfReportDesigner::kSaveQuestion,
                                            QStringLiteral("Не удалось открыть шаблон «%1»: файл не найден.")
                                                .arg(file(QStringLiteral("нет такого.zrp")))}));
    EXPECT_EQ(scene().reportLayout().toJson(), before);
}

TEST_F(ReportDesignerTest, PreviewPrintsTheGeneralListAndMarksNothing)
{
    for (int i = 1; i <= 3; ++i)
        storedCase(QStringLiteral("П-%1").arg(i));
    // Counts the cases with either print mark set; preview and printing must leave this number
    // unchanged.
    const QString marks = QStringLiteral("select count(*) from REG_POST where P_PRN is not null or P_PRN_IZV is not null");
    const QVariant marksBefore = stored(marks);
    // With the list closed, the preview has to open it itself; the end of the test checks that it
    // is open and holds the three cases.
    ds(QStringLiteral("dSpisok_All_Prot")).close();

    scene().setCurrentBand(Kind::Data);
    designer->insertField(QStringLiteral("N_PROTOKOL"));
    designer->insertField(QStringLiteral("NAIMNARUSHITEL"));
    // The selected object is the last field inserted; moving it to x 40 keeps the two fields from
    // overlapping.
    scene().moveObject(scene().selectedObject(), Kind::Data, {40, 0});
    scene().setCurrentBand(Kind::PageFooter);
    designer->insertText();
    // [Page#] and [TotalPages#] are page markers, which the preview fills in for each page.
    designer->panel()->textEdit()->setPlainText(QStringLiteral("Страница [Page#] из [TotalPages#]"));

    const QString pdf = file(QStringLiteral("printed.pdf"));
    // printFile sends the print to a PDF file instead of a printer.
    dialogs.printFile = pdf;
    int pages = -1;
    int execs = 0;
    // onExec takes over the modal exec of the preview: it records the page count, prints and
    // returns Accepted without showing anything.
    onExec([&](QDialog *dialog) {
        ++execs;
        auto *preview = qobject_cast<ReportPreview *>(dialog);
        EXPECT_TRUE(preview);
        // Without a ReportPreview there is nothing to check, so the dialog is rejected.
        if (!preview)
            return int(QDialog::Rejected);
        pages = preview->pageCount();
        // Even a real print from this preview marks no case.
        EXPECT_TRUE(preview->print());
        return int(QDialog::Accepted);
    });
    designer->preview();
    EXPECT_EQ(execs, 1);
    EXPECT_GT(pages, 0);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored(marks), marksBefore);
    // The data source opened the list and leaves it open.
    EXPECT_TRUE(ds(QStringLiteral("dSpisok_All_Prot")).isOpen());
    EXPECT_GE(ds(QStringLiteral("dSpisok_All_Prot")).rowCount(), 3);
}

TEST_F(ReportDesignerTest, FieldTheListDoesNotHaveIsTold)
{
    const QString path = file(QStringLiteral("чужой.zrp"));
    ReportLayout layout = ReportDesignScene::emptyLayout();
    ReportObject field;
    field.kind = ReportObject::Kind::Field;
    field.text = QStringLiteral("NO_SUCH_COLUMN");
    field.rect = {0, 0, 30, 5};
    // The layout is built by hand so that its field names a column the general list lacks.
    layout.band(Kind::Data)->objects << field;
    ASSERT_TRUE(layout.save(path, nullptr));
    // Opening succeeds even so, and the panel keeps the unknown column name, because it is only
    // checked at preview time.
    ASSERT_TRUE(designer->openFile(path));
    // The panel shows the column as the file names it.
    designer->scene()->selectObject(designer->scene()->objectItems().first());
    EXPECT_EQ(designer->panel()->fieldBox()->currentText(), QStringLiteral("NO_SUCH_COLUMN"));
    EXPECT_FALSE(designer->isModified());

    int execs = 0;
    onExec([&](QDialog *) {
        ++execs;
        return int(QDialog::Rejected);
    });
    designer->preview();
    // The preview is refused before any dialog executes, with a single message naming the field.
    EXPECT_EQ(execs, 0);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("В данных отчёта нет поля «NO_SUCH_COLUMN».")});
}

TEST_F(ReportDesignerTest, UnsavedChangesAreAskedAbout)
{
    struct Case
    {
        const char *what;
        bool change;
        QMessageBox::StandardButton answer;
        bool closes;
        bool saved;
    };
    // For each case: whether to make a change, the answer to the save question, whether the window
    // should close and whether a file should be written.
    const Case cases[] = {
        {"nothing changed", false, QMessageBox::NoButton, true, false},
        {"cancelled", true, QMessageBox::Cancel, false, false},
        {"not saved", true, QMessageBox::No, true, false},
        {"saved", true, QMessageBox::Yes, true, true},
    };
    for (const Case &c : cases) {
        TfReportDesigner window(*dm);
        bool closed = false;
        // The rejected signal means the window really closed; Cancel must keep it open.
        QObject::connect(&window, &QDialog::rejected, [&closed] { closed = true; });
        if (c.change)
            window.insertText();
        // The file name comes from the case name with spaces turned into underscores, for example
        // "not saved" gives not_saved.zrp.
        const QString path = file(QStringLiteral("%1.zrp").arg(QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('_'))));
        dialogs.clear();
        // With nothing changed, no question is expected, so no answer is queued.
        if (c.answer != QMessageBox::NoButton)
            dialogs.answer(c.answer);
        if (c.saved)
            dialogs.answerFile(path);
        window.reject();
        EXPECT_EQ(closed, c.closes) << c.what;
        EXPECT_EQ(QFile::exists(path), c.saved) << c.what;
        EXPECT_EQ(dialogs.texts(), c.change ? QStringList{TfReportDesigner::kSaveQuestion} : QStringList()) << c.what;
    }

    // "Новый" asks as well, and starts over once answered.
    designer->insertText();
    dialogs.clear();
    dialogs.answer(QMessageBox::No);
    // newLayout asks the same question; after No it clears the objects and resets the modified
    // flag.
    EXPECT_TRUE(designer->newLayout());
    EXPECT_EQ(dialogs.texts(), QStringList{TfReportDesigner::kSaveQuestion});
    EXPECT_TRUE(scene().objectItems().isEmpty());
    EXPECT_FALSE(designer->isModified());
}

TEST_F(ReportDesignerTest, WorkMenuCommandOpensTheDesigner)
{
    auto main = std::make_unique<TfMain>();
    // registerReportDesigner puts cmd:designer into the main window's commands; running it execs
    // the designer, which the handler captures by its type and rejects.
    registerReportDesigner(main.get());
    QString caption;
    onExec([&caption](QDialog *dialog) {
        if (qobject_cast<TfReportDesigner *>(dialog))
            caption = dialog->windowTitle();
        return int(QDialog::Rejected);
    });
    main->runCommand(QStringLiteral("cmd:designer"));
    EXPECT_TRUE(caption.startsWith(TfReportDesigner::kCaption)) << caption.toStdString();
}

} // namespace
} // namespace zelvar::documents
