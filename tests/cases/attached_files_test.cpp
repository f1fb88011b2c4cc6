// The files attached to a case over a real database: adding from disk and
// from a drop in order, names from the database that must not steer a
// path, rows of one name saved side by side, a large file streamed both
// ways, opening and dragging out through private temporary folders, and a
// page scanned through SANE's test backend, stored or not.
#include "cases/attached_files.h"
#include "cases/sane_scanner.h"
#include "cases/tf_file_doc.h"
#include "cases/tf_preview_scan.h"
#include "cases/tf_reg_prot.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"
#include "ui/data_grid.h"
#include "ui/grid_row_selection.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace zelvar;
using namespace zelvar::test;

namespace {

// Hashes through QCryptographicHash::addData(QIODevice*), which reads the device in pieces, so the
// fifty-mebibyte file is never held whole in memory; a path that cannot be opened yields an empty
// QByteArray.
QByteArray hashOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result();
}

// The parent folders are made first so a test can write straight into nested paths such as
// "a/акт.txt". A failed open is recorded as a non-fatal gtest failure and the path is still
// returned, so a call can feed a list or QUrl directly.
QString writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
}

// A file that cannot be opened reads as an empty array, so expecting particular content also
// checks that the file exists.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own temporary folder and a freshly inserted case that the card dataset stands
// on; window holds the attached-files window that open() builds over the data module.
class AttachedFilesTest : public DataModuleFixture
{
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        // ASSERT inside SetUp ends the test before openCase runs when the temporary folder could
        // not be made.
        ASSERT_TRUE(disk.isValid());
        caseId = openCase();
    }
    void TearDown() override
    {
        // The window is built over *dm, so it is released before the data module it refers to, and
        // only then does the base fixture tear down.
        window.reset();
        dm.reset();
        DataModuleFixture::TearDown();
    }

    // Dereferences the dataset the module returns under that name with no check, so each name
    // passed must be one the module has.
    Dataset &ds(const char *name) { return *dm->dataset(QString::fromLatin1(name)); }

    // A case of its own, the card's record on it as the case file opens it.
    int openCase()
    {
        // The case row is written straight into REG_POST, not through the card, so each test
        // starts from a known case id.
        const int id = insert(QStringLiteral("REG_POST"), {{"STATUS_DELO", 0}});
        Dataset &list = ds("dSpisok_Reg_Post");
        list.setParam(QStringLiteral("CNT_GRID"), 500);
        // Refreshing an already open list is what makes it read the row just inserted; locate then
        // makes that row current, and the card dataset, opened afterwards, must show the same ID.
        EXPECT_TRUE(list.isOpen() ? list.refresh() : list.open());
        EXPECT_TRUE(list.locate({QStringLiteral("ID")}, {id}));
        Dataset &card = ds("dReg_post");
        EXPECT_TRUE(card.isOpen() || card.open());
        EXPECT_EQ(card.value(QStringLiteral("ID")).toInt(), id);
        return id;
    }

    // Each call replaces the previous window, which the unique_ptr then destroys.
    TfFile_doc &open()
    {
        window = std::make_unique<TfFile_doc>(*dm, nullptr);
        return *window;
    }
    // Reads NAME row by row in the dataset's own order, which is what the drop-order and same-name
    // tests compare against.
    QStringList names()
    {
        QStringList n;
        Dataset &rows = window->files().rows();
        for (int r = 0; r < rows.rowCount(); ++r)
            n << rows.value(r, QStringLiteral("NAME")).toString();
        return n;
    }
    int storedCount()
    {
        // Counts rows in FILE_DOC itself, not in the window's dataset, so it shows what actually
        // reached the database.
        return stored(QStringLiteral("select count(*) from FILE_DOC where ID_REG = :ID"), {{"ID", caseId}}).toInt();
    }
    // A row written by another workstation with a name of its choosing.
    int storeRaw(const QString &name, const QByteArray &content)
    {
        // Bypasses the window, so NAME is stored exactly as given, including separators, device
        // names and over-long text.
        return insert(QStringLiteral("FILE_DOC"), {{"ID_REG", caseId}, {"NAME", name}, {"FILE", content}});
    }
    int rowOf(const QString &name)
    {
        Dataset &rows = window->files().rows();
        return rows.findRow(QStringLiteral("NAME"), name);
    }

    QTemporaryDir disk;
    int caseId = 0;
    std::unique_ptr<TfFile_doc> window;
};

// ---- names from the database ----

TEST(BareFileName, NeverLeavesTheFolderNorNamesADevice)
{
    struct Case
    {
        const char *stored;
        const char *bare;
    };
    // Worked cases: "nul " loses its trailing space and gains the "_" prefix; "CONSOLE.txt" stays
    // as it is, so device names must match the whole stem and not a prefix; ".", "..", "" and
    // "dir/" leave nothing usable and fall back to "файл".
    const Case cases[] = {
        {"../../x", "x"},
        {"/etc/passwd", "passwd"},
        {"..\\..\\windows\\win.ini", "win.ini"},
        {"C:\\Документы\\акт.doc", "акт.doc"},
        {"CON", "_CON"},
        {"con.txt", "_con.txt"},
        {"Lpt1", "_Lpt1"},
        {"COM9.log", "_COM9.log"},
        {"nul ", "_nul"},
        {"..", "файл"},
        {".", "файл"},
        {"", "файл"},
        {"dir/", "файл"},
        {"a:b?c*.txt", "a_b_c_.txt"},
        {"line\nbreak.txt", "line_break.txt"},
        {"точки в конце...", "точки в конце"},
        {"CONSOLE.txt", "CONSOLE.txt"},
        {"протокол №5.pdf", "протокол №5.pdf"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(bareFileName(QString::fromUtf8(c.stored)), QString::fromUtf8(c.bare)) << c.stored;

    // 300 Cyrillic letters are 600 UTF-8 bytes plus four for ".txt". The result must fit 255
    // bytes, so the limit is counted in bytes, not characters, and the cut falls on the stem so
    // the extension survives.
    const QString longName = QString(300, QChar(u'ж')) + QStringLiteral(".txt");
    const QString bare = bareFileName(longName);
    EXPECT_LE(bare.toUtf8().size(), 255);
    EXPECT_TRUE(bare.endsWith(QStringLiteral("жж.txt"))) << bare.toStdString();
}

TEST_F(AttachedFilesTest, HostileStoredNamesAreWrittenOnlyInsideTheChosenFolder)
{
    const QStringList hostile = {QStringLiteral("../../x"), QStringLiteral("/etc/passwd"), QStringLiteral("CON"),
                                 QString(300, QChar(u'a'))};
    for (const QString &name : hostile)
        storeRaw(name.left(255), name.toUtf8());
    TfFile_doc &w = open();
    ASSERT_EQ(w.files().rows().rowCount(), hostile.size());

    const QString folder = disk.filePath(QStringLiteral("out/inner"));
    QDir().mkpath(folder);
    // Every row is ticked so that saveFiles writes all four, and the scripted answer gives the
    // folder the dialog returns.
    w.grid()->rowSelection()->checkAll();
    dialogs.answerFile(folder);
    w.saveFiles();
    // No message is expected on a clean save; if one appears, its text is printed.
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();

    QStringList written = QDir(folder).entryList(QDir::Files);
    // Expected bare names: "../../x" gives "x", "/etc/passwd" gives "passwd", "CON" gives "_CON".
    QStringList expected{QStringLiteral("_CON"), QStringLiteral("passwd"), QStringLiteral("x"), QString(255, QChar(u'a'))};
    written.sort();
    expected.sort();
    EXPECT_EQ(written, expected);
    // Nothing beside or above the folder.
    EXPECT_EQ(QDir(disk.filePath(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("inner")});
    // Content "../../x" proves that "x" in the chosen folder came from that row.
    EXPECT_EQ(readAll(folder + QStringLiteral("/x")), QByteArray("../../x"));

    // Opening goes through a private folder of its own, never the name's path.
    w.files().rows().setCurrentRow(rowOf(QStringLiteral("../../x")));
    w.grid()->rowSelection()->clear();
    w.openFile();
    ASSERT_EQ(dialogs.opened.size(), 1);
    const QString opened = dialogs.opened.front().toLocalFile();
    EXPECT_EQ(QFileInfo(opened).fileName(), QStringLiteral("x"));
    // Appending '/' keeps a sibling folder whose name merely begins with the same path from
    // passing.
    EXPECT_TRUE(opened.startsWith(AttachedFiles::privateTempFolder() + QLatin1Char('/')));
    EXPECT_EQ(readAll(opened), QByteArray("../../x"));
}

// ---- adding ----

TEST_F(AttachedFilesTest, TwoFilesOfOneNameAreKeptAndSavedSideBySide)
{
    // Same file name in two folders, with different content, so the rows can be told apart later.
    const QString first = writeFile(disk.filePath(QStringLiteral("a/акт.txt")), "первый");
    const QString second = writeFile(disk.filePath(QStringLiteral("b/акт.txt")), "второй");
    TfFile_doc &w = open();
    dialogs.answerFiles({first, second});
    w.addFiles();
    // The batch of two gives one closing message, not one per file.
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Электронная копия документа успешно сохранена!")});
    EXPECT_EQ(names(), (QStringList{QStringLiteral("акт.txt"), QStringLiteral("акт.txt")}));
    EXPECT_EQ(storedCount(), 2);
    QPixmap icon;
    // The stored icon must decode as ICO data.
    EXPECT_TRUE(icon.loadFromData(w.files().storedIcon(0), "ICO")) << "the icon is stored as an icon stream";

    // A file of that name is there already: neither it nor the first
    // written is replaced.
    const QString folder = disk.filePath(QStringLiteral("saved"));
    // A file already holds the target name before saving, to check that it is not overwritten.
    writeFile(folder + QStringLiteral("/акт.txt"), "чужой");
    dialogs.clear();
    w.grid()->rowSelection()->checkAll();
    dialogs.answerFile(folder);
    w.saveFiles();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(readAll(folder + QStringLiteral("/акт.txt")), QByteArray("чужой"));
    // Numbering starts at "(2)" and follows row order: the existing "акт.txt" is kept, the first
    // row goes to "акт (2).txt" and the second to "акт (3).txt".
    EXPECT_EQ(readAll(folder + QStringLiteral("/акт (2).txt")), QByteArray("первый"));
    EXPECT_EQ(readAll(folder + QStringLiteral("/акт (3).txt")), QByteArray("второй"));
    // After the save, the ticks are cleared.
    EXPECT_TRUE(w.grid()->rowSelection()->isEmpty());
}

TEST_F(AttachedFilesTest, ADropOfThreeFilesAddsThemInTheDropsOrder)
{
    QList<QUrl> urls;
    // The files are dropped in non-alphabetical order (в, а, б), so a sorted result would fail the
    // check; each file's content is its own name.
    for (const char *name : {"в.odt", "а.jpg", "б.pdf"})
        urls << QUrl::fromLocalFile(writeFile(disk.filePath(QString::fromUtf8(name)), name));
    TfFile_doc &w = open();
    QMimeData data;
    data.setUrls(urls);
    // acceptsDrop is checked before dropFiles, in the order a drag-enter precedes the drop.
    ASSERT_TRUE(w.acceptsDrop(&data));
    EXPECT_EQ(w.dropFiles(&data), 3);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("в.odt"), QStringLiteral("а.jpg"), QStringLiteral("б.pdf")}));
    EXPECT_TRUE(dialogs.shown().isEmpty()) << "a drop adds without the closing message";

    QMimeData text;
    text.setText(QStringLiteral("не файл"));
    // Text-only mime data carries no URLs and is refused.
    EXPECT_FALSE(w.acceptsDrop(&text));
}

TEST_F(AttachedFilesTest, AFileThatCannotBeReadIsRefusedWithItsNameAndNothingIsStored)
{
    const QString good = writeFile(disk.filePath(QStringLiteral("есть.txt")), "есть");
    const QString missing = disk.filePath(QStringLiteral("нет.txt"));
    const QString after = writeFile(disk.filePath(QStringLiteral("после.txt")), "после");
    TfFile_doc &w = open();
    // Only "есть.txt" counts: the missing file stops the batch, so "после.txt", though readable,
    // is never tried.
    EXPECT_EQ(w.addPaths({good, missing, after}), 1);
    ASSERT_EQ(dialogs.shown().size(), 1);
    // The message must name the path that failed, which is shown if the check fails.
    EXPECT_TRUE(dialogs.shown().front().text.contains(missing)) << dialogs.shown().front().text.toStdString();
    EXPECT_EQ(names(), QStringList{QStringLiteral("есть.txt")}) << "those before stay, the rest are not tried";

    dialogs.clear();
    // A folder is refused as well, with one message and nothing added, so the count stays at the
    // single earlier row.
    EXPECT_EQ(w.addPaths({disk.path()}), 0);
    EXPECT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(storedCount(), 1);
}

// ---- streaming ----

TEST_F(AttachedFilesTest, AFiftyMebibyteFileComesBackByteForByte)
{
    const QString path = disk.filePath(QStringLiteral("большой.bin"));
    {
        // every byte value, shifted per block so that no two blocks match
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 800 blocks of 64 KiB make 51,200 KiB, i.e. 50 MiB. Byte i of block n is (i + 7n) & 0xFF,
        // so block 1 starts at 7, block 2 at 14, and a block stored out of place would change the
        // hash.
        QByteArray block(64 * 1024, Qt::Uninitialized);
        for (int n = 0; n < 800; ++n) {
            for (int i = 0; i < block.size(); ++i)
                block[i] = char((i + n * 7) & 0xFF);
            ASSERT_EQ(f.write(block), block.size());
        }
    }
    ASSERT_EQ(QFileInfo(path).size(), 50LL * 1024 * 1024);
    TfFile_doc &w = open();
    ASSERT_EQ(w.addPaths({path}), 1);
    // storedSize must report all 52,428,800 bytes.
    EXPECT_EQ(w.files().storedSize(0), 50LL * 1024 * 1024);

    const QString back = disk.filePath(QStringLiteral("назад.bin"));
    // An empty QString from writeContent means success; any other text is shown in the assertion.
    EXPECT_EQ(w.files().writeContent(0, back), QString());
    // Hashes are compared rather than the whole contents, so neither file is loaded into memory.
    EXPECT_EQ(hashOf(back), hashOf(path));
}

// ---- open, delete, drag ----

TEST_F(AttachedFilesTest, DeletingAsksAndRemovesTheTickedRowsOrTheCurrentOne)
{
    for (const char *name : {"1.txt", "2.txt", "3.txt"})
        storeRaw(QString::fromLatin1(name), name);
    TfFile_doc &w = open();
    // Nothing is ticked and row 0 is current, so the question is asked about one file; answering
    // No must leave all three rows stored.
    w.files().rows().setCurrentRow(0);
    dialogs.answer(QMessageBox::No);
    w.deleteFiles();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Удалить файл из списка?")});
    EXPECT_EQ(storedCount(), 3);

    dialogs.clear();
    // Rows 1 and 2 are ticked while row 0 stays current; the ticks win, the plural question is
    // asked, and only "1.txt" remains.
    w.grid()->rowSelection()->setChecked(1, true);
    w.grid()->rowSelection()->setChecked(2, true);
    dialogs.answer(QMessageBox::Yes);
    w.deleteFiles();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Удалить выделенные файлы из списка?")});
    EXPECT_EQ(names(), QStringList{QStringLiteral("1.txt")});
    EXPECT_EQ(storedCount(), 1);
}

TEST_F(AttachedFilesTest, DraggedRowsAreFilesInAPrivateFolderRemovedWhenTheDragEnds)
{
    storeRaw(QStringLiteral("акт.txt"), "1");
    storeRaw(QStringLiteral("акт.txt"), "2");
    TfFile_doc &w = open();
    w.grid()->rowSelection()->checkAll();
    // Both ticked rows are written out as files before the drag starts, and their local URLs are
    // returned.
    std::unique_ptr<QMimeData> data = w.prepareDrag();
    ASSERT_TRUE(data);
    const QString folder = w.dragFolder();
    ASSERT_EQ(data->urls().size(), 2);
    EXPECT_EQ(readAll(data->urls()[0].toLocalFile()), QByteArray("1"));
    EXPECT_EQ(readAll(data->urls()[1].toLocalFile()), QByteArray("2"));
    // The two rows share the name "акт.txt", yet they must land on distinct paths.
    EXPECT_NE(data->urls()[0], data->urls()[1]);
    EXPECT_TRUE(folder.startsWith(AttachedFiles::privateTempFolder()));
    // The drag folder must give no read permission to group or others.
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFileDevice::Permissions());

    // Ending the drag removes the whole folder, with no message shown.
    w.finishDrag();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(AttachedFilesTest, TheCardsButtonOpensTheFilesOfItsCase)
{
    storeRaw(QStringLiteral("акт.txt"), "1");
    registerCaseWindows();
    QStringList seen;
    // Intercepts each dialog run through exec: the card opens its files window and is rejected,
    // and the files window records its title and stored names before being rejected too.
    onExec([&](QDialog *dialog) {
        if (auto *card = qobject_cast<TfReg_Prot *>(dialog)) {
            card->openAttachedFiles();
            return int(QDialog::Rejected);
        }
        if (auto *files = qobject_cast<TfFile_doc *>(dialog)) {
            seen << files->windowTitle();
            for (int r = 0; r < files->files().rows().rowCount(); ++r)
                seen << files->files().storedName(r);
        }
        return int(QDialog::Rejected);
    });
    TfReg_Prot::Edit_Doc(*dm, nullptr);
    // The opener is reset to empty once the card has closed.
    TfReg_Prot::setAttachedFilesOpener({});
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Список файлов документа"), QStringLiteral("акт.txt")}));
}

// ---- scanning through SANE's test backend ----

class ScanTest : public AttachedFilesTest
{
protected:
    // SANE reads its configuration folder once a run (the library keeps
    // the path): one folder for the suite, loading only the test backend.
    static void SetUpTestSuite()
    {
        // Allocated on the heap so the folder lives across every test of the suite; it is deleted
        // in TearDownTestSuite.
        saneConfig = new QTemporaryDir;
        ASSERT_TRUE(saneConfig->isValid());
        writeFile(saneConfig->filePath(QStringLiteral("dll.conf")), "test\n");
        // The variable must be set before the first SaneScanner exists (the next lines create it),
        // because the configuration path is read only once per run.
        qputenv("SANE_CONFIG_DIR", saneConfig->path().toUtf8());
        // Held for the run: the backend stays loaded, so that what its
        // reader thread loses when a scan ends is traced to it (lsan.supp).
        static SaneScanner *const held = new SaneScanner;
        Q_UNUSED(held);
    }
    static void TearDownTestSuite()
    {
        delete saneConfig;
        saneConfig = nullptr;
    }

    // The test backend offers two devices: the chooser takes the first.
    void chooseFirstScanner()
    {
        // Accepts any dialog that has a "lstDevices" list, choosing row 0 and counting how many
        // times a chooser appeared; any other dialog is rejected.
        onExec([this](QDialog *d) {
            auto *list = d->findChild<QListWidget *>(QStringLiteral("lstDevices"));
            if (!list)
                return int(QDialog::Rejected);
            ++choosers;
            list->setCurrentRow(0);
            return int(QDialog::Accepted);
        });
    }

    static QTemporaryDir *saneConfig;
    int choosers = 0;
};

QTemporaryDir *ScanTest::saneConfig = nullptr;

TEST_F(ScanTest, ThePageComesAtTheSizeTheDeviceReports)
{
    SaneScanner scanner;
    ASSERT_TRUE(scanner.isAvailable()) << scanner.reason().toStdString();
    const QList<SaneScanner::Device> devices = scanner.devices(true);
    ASSERT_FALSE(devices.isEmpty());
    EXPECT_EQ(devices.front().name, QStringLiteral("test:0"));

    scanner.setResolution(50);
    QString failure;
    const auto page = scanner.acquire(devices.front().name, &failure);
    ASSERT_TRUE(page) << failure.toStdString();
    EXPECT_EQ(page->dpi, 50);
    // 80 mm at 50 dpi is 80 / 25.4 × 50 = 157.48, and 100 mm is 196.85; both are truncated, which
    // gives 157 × 196.
    EXPECT_EQ(page->reported, QSize(157, 196)) << "the backend's page, 80 x 100 mm at 50 dpi";
    EXPECT_EQ(page->image.size(), page->reported);

    // A device name the backend does not know fails and fills in the failure text.
    EXPECT_FALSE(scanner.acquire(QStringLiteral("нет:такого"), &failure));
    EXPECT_FALSE(failure.isEmpty());
}

TEST_F(ScanTest, CancellingAfterAScanStoresNothing)
{
    TfFile_doc &w = open();
    chooseFirstScanner();
    TfPreview_Scan preview(*dm, w.files(), &w);
    preview.scanner().setResolution(50);
    // startScan is expected to show the chooser exactly once, then scan, enable Save and leave a
    // page in the preview.
    ASSERT_TRUE(preview.startScan()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(choosers, 1);
    EXPECT_FALSE(preview.page().isNull());
    EXPECT_TRUE(preview.saveButton()->isEnabled());
    // Cancel after a successful scan rejects the dialog without storing a row or showing a
    // message.
    preview.cancelButton()->click();
    EXPECT_EQ(preview.result(), QDialog::Rejected);
    EXPECT_EQ(storedCount(), 0);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ScanTest, AStoredScanIsAJpegOfThePagesSize)
{
    TfFile_doc &w = open();
    chooseFirstScanner();
    TfPreview_Scan preview(*dm, w.files(), &w);
    preview.scanner().setResolution(50);
    ASSERT_TRUE(preview.startScan());
    const QSize size = preview.page().size();
    EXPECT_EQ(size, QSize(157, 196));

    // The dialog gives the name only: nothing is written where it points.
    const QString chosen = disk.filePath(QStringLiteral("решение"));
    dialogs.answerFile(chosen);
    // The save dialog's answer supplies only the name; the row is stored with ".jpg" added, and no
    // file appears at the chosen path, with or without that suffix.
    ASSERT_TRUE(preview.saveToDatabase());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Сохранение документа в БД успешно завершено.")});
    EXPECT_EQ(preview.result(), QDialog::Accepted);
    EXPECT_FALSE(QFileInfo::exists(chosen));
    EXPECT_FALSE(QFileInfo::exists(chosen + QStringLiteral(".jpg")));

    ASSERT_EQ(names(), QStringList{QStringLiteral("решение.jpg")});
    const QString back = disk.filePath(QStringLiteral("back.jpg"));
    ASSERT_EQ(w.files().writeContent(0, back), QString());
    QImage stored;
    // Writing the row out and loading it as JPEG confirms both the format and that the size equals
    // the scanned page.
    ASSERT_TRUE(stored.load(back, "JPEG"));
    EXPECT_EQ(stored.size(), size);
}

TEST_F(ScanTest, TrueSizeShowsThePageWholeAndFittedShrinksItIntoTheWindow)
{
    TfFile_doc &w = open();
    TfPreview_Scan preview(*dm, w.files(), &w);
    // A 1200 × 1600 page has a width-to-height ratio of 0.75; the window is 500 high, so a fitted
    // pixmap must be shorter than 500 and keep that ratio to within 0.01.
    QImage page(1200, 1600, QImage::Format_Grayscale8);
    page.fill(200);
    preview.resize(600, 500);
    preview.show();
    preview.setPage(page);
    preview.setTrueSize(true);
    // At true size the pixmap keeps the page's full 1200 × 1600 pixels.
    EXPECT_EQ(preview.imageLabel()->pixmap().size(), page.size());
    preview.setTrueSize(false);
    const QSize fitted = preview.imageLabel()->pixmap().size();
    EXPECT_LT(fitted.height(), 500);
    EXPECT_NEAR(double(fitted.width()) / fitted.height(), 0.75, 0.01);
}

} // namespace
