// The navigator's files: the default grid text, the saved-setting
// snapshot, the field-description INI file, the names of saved settings,
// and packed ".nav" files, hostile ones included.
#include "base/ini_file.h"
#include "lists/condition_grid.h"
#include "lists/nav_core.h"
#include "lists/nav_pack.h"
#include "lists/nav_store.h"
#include "lists/nav_types.h"
#include "lists/prop_query.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <limits>

using namespace zelvar;
using namespace zelvar::lists;
using G = ConditionGrid;

namespace {

// Returns an empty folder named "files-" plus the given name under the shared test folder.
// Whatever an earlier run left there is removed before the folder is made again, so checks that a
// file or folder is absent start from a clean slate.
QString freshFolder(const QString &name)
{
    const QString path = test::tempFolder() + QStringLiteral("/files-") + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

// Creates or truncates the file at the given path and writes the bytes.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed ASSERT inside a void helper only leaves this helper, not the calling test. The test
    // then runs on and fails later, where the file's content is compared.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Returns empty bytes when the file cannot be opened, so a missing file and an empty file look
// alike to the callers' comparisons.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds UTF-16 little-endian bytes, low byte first for each QChar. It starts with the FF FE byte
// order mark unless bom is false. For example, "8," without a mark gives 38 00 2C 00.
QByteArray utf16(const QString &text, bool bom = true)
{
    QByteArray out = bom ? QByteArray("\xFF\xFE", 2) : QByteArray();
    for (const QChar c : text) {
        char b[2];
        qToLittleEndian(c.unicode(), b);
        out.append(b, 2);
    }
    return out;
}

// Four little-endian bytes: u32(9) gives 09 00 00 00. This is the form that packed files use for
// the entry count, name lengths and declared sizes.
QByteArray u32(quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

// compressBound gives the worst-case output size for the input, so the buffer is big enough.
// compress2 writes the real compressed size back into size, and the resize trims the buffer to it.
// Level 9 produces the 78 DA header checked in the export test.
QByteArray zlibStream(const QByteArray &data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(data.constData()), uLong(data.size()), 9);
    out.resize(qsizetype(size));
    return out;
}

// One packed entry in the order the export test checks: name length, name bytes as given, declared
// size, zlib stream. The declared size is taken apart from the content, so hostile cases can claim
// a size the stream does not have.
QByteArray entry(const QByteArray &name, quint32 declared, const QByteArray &content)
{
    return u32(quint32(name.size())) + name + u32(declared) + zlibStream(content);
}

// A small setting of two rows with a condition and marks.
NavCore smallSetting()
{
    NavCore core;
    // Two descriptions: an integer ID with picker 3, and a string NAME with no picker (-1). The
    // NAME title carries a semicolon, guillemets and an equals sign, which the INI file must keep
    // intact. Each description also adds a grid row whose title cell holds the description's
    // title.
    for (const auto &[naim, tip, title] : {std::tuple{"ID", ftInteger, "Код"}, std::tuple{"NAME", ftString, "Имя; «кавычки» = знак"}}) {
        TRecQuery r;
        r.Naim = QString::fromLatin1(naim);
        r.tip = tip;
        r.title = QString::fromUtf8(title);
        r.grColumnWidth = 12;
        r.grColumnNav = tip == ftInteger ? 3 : -1;
        core.prop().RecQuery.push_back(r);
        core.grid().setCell(G::Nazv, core.grid().addRow(), r.title);
    }
    core.renumber();
    // Grid row 2 is the NAME row, because row 0 holds the column titles. It gets the output mark,
    // a "contains" condition and a value with CR LF inside it, so both file forms must carry a
    // line break inside one cell.
    core.grid().setCell(G::Group, 2, G::MarkOut);
    core.grid().setCell(G::Where, 2, cond::Contains);
    core.grid().setCell(G::Values, 2, QStringLiteral("многострочное\r\nзначение"));
    // 333 is a width no default produces, so reading it back shows the snapshot really stored
    // column widths.
    core.grid().setColumnWidth(7, 333);
    return core;
}

} // namespace

TEST(NavFiles, DefaultGridTextIsReadUntilAForeignLine)
{
    // The first line gives 8 columns and 3 rows. "cw c,w" lines set column widths, and "c,r,text"
    // lines fill cells, with everything after the second comma kept as the cell text. Reading
    // stops at the first line that fits neither form, so the "2,2" line after it is never applied.
    const QString text = QStringLiteral("8,3\r\ncw 0,150\r\ncw 7,99\r\n0,0,Тип поля\r\n2,1,Номер дела\r\n3,1,<IMG src=\"idx:0\">\r\n"
                                        "7,2,a,b,c\r\n6,2,текст с\bпереводом\tстроки и \1\r\nчужая строка\r\n2,2,не читается\r\n");
    // With and without a byte order mark, the text must load the same way.
    for (const bool bom : {true, false}) {
        ConditionGrid grid;
        ASSERT_TRUE(grid.loadText(utf16(text, bom)));
        EXPECT_EQ(grid.rowCount(), 3);
        EXPECT_EQ(grid.columnWidth(0), 150);
        EXPECT_EQ(grid.columnWidth(7), 99);
        EXPECT_EQ(grid.columnWidth(2), 250);  // not in the text: as it was
        EXPECT_EQ(grid.cell(0, 0), QStringLiteral("Тип поля"));
        EXPECT_EQ(grid.cell(2, 1), QStringLiteral("Номер дела"));
        // The IMG tag in the text is read as the output mark.
        EXPECT_EQ(grid.cell(3, 1), G::MarkOut);
        // The commas after the row number belong to the text and are not separators.
        EXPECT_EQ(grid.cell(7, 2), QStringLiteral("a,b,c"));
        // Escapes traced through: \b in the file becomes \n, \t becomes \r, and \1 becomes the NUL
        // character.
        EXPECT_EQ(grid.cell(6, 2), QStringLiteral("текст с\nпереводом\rстроки и ") + QChar(0));
        EXPECT_EQ(grid.cell(2, 2), QString());
    }
    // not a grid: refused, the grid stays as it was
    for (const QString &bad : {QStringLiteral("7,3\r\n"), QStringLiteral("8,0\r\n"), QStringLiteral("8,257\r\n"),
                              QStringLiteral("восемь\r\n"), QString()}) {
        ConditionGrid grid;
        grid.setCell(2, 0, QStringLiteral("прежний"));
        EXPECT_FALSE(grid.loadText(utf16(bad))) << bad.toStdString();
        // A refused load must leave cells set beforehand untouched.
        EXPECT_EQ(grid.cell(2, 0), QStringLiteral("прежний"));
    }
    // written and read back
    NavCore core = smallSetting();
    // Round trip: the text written from the small setting loads back with every cell of all 8
    // columns and 3 rows equal.
    ConditionGrid again;
    ASSERT_TRUE(again.loadText(core.grid().toText()));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(again.cell(c, r), core.grid().cell(c, r));
}

TEST(NavFiles, SnapshotKeepsEveryCellAndRefusesDamage)
{
    const NavCore core = smallSetting();
    // The binary snapshot form, which also holds column widths.
    const QByteArray dat = core.grid().toDat();
    ConditionGrid grid;
    ASSERT_TRUE(grid.loadDat(dat));
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.columnWidth(7), 333);
    EXPECT_EQ(grid.cell(G::Values, 2), QStringLiteral("многострочное\r\nзначение"));
    // Saving the loaded grid again gives the same bytes, so nothing is lost or reordered on the
    // way through.
    EXPECT_EQ(grid.toDat(), dat);
    // The damaged forms are: one byte short, one byte extra, a short prefix followed by two
    // numbers and nothing else, text that is not a snapshot, and empty input.
    for (const QByteArray &bad : {dat.left(dat.size() - 1), dat + "x", QByteArray("ZNAVDAT\x01", 8) + u32(8) + u32(100000),
                                  QByteArray("garbage"), QByteArray()}) {
        ConditionGrid g;
        EXPECT_FALSE(g.loadDat(bad));
        // After a refused snapshot the grid still has only the one row a new grid starts with.
        EXPECT_EQ(g.rowCount(), 1);
    }
}

TEST(NavFiles, FieldDescriptionsRoundTripAndEmptyNaimIsReported)
{
    const QString folder = freshFolder(QStringLiteral("pqr"));
    const NavCore core = smallSetting();
    const QString path = folder + QStringLiteral("/a.pqr");
    // Writes the field descriptions as an INI file, one section per property, with keys numbered
    // by description index.
    ASSERT_TRUE(core.prop().SaveToFileRecQuery(path));
    const QString text = QString::fromUtf8(readFile(path));
    // The NAME title must appear exactly as set, so its semicolon and equals sign survive the INI
    // writer.
    for (const char *line : {"[CountRec]", "cnt=2", "[NaimRec]", "Naim0=ID", "[TipRec]", "Tip1=ftString", "[TitleRec]",
                             "Title1=Имя; «кавычки» = знак", "[vgrColumnRec]", "grColumn0=0", "[vgrColumnWidthRec]",
                             "grColumnWidth1=12", "[vgrColumnOwnerNav]", "grColumnNav0=3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    TPropQuery read;
    // The saved file reads back into two descriptions with the title, picker number and type
    // intact.
    ASSERT_TRUE(read.LoadFromFileRecQuery(path, {}));
    ASSERT_EQ(read.count(), 2);
    EXPECT_EQ(read[1].title, core.prop()[1].title);
    EXPECT_EQ(read[0].grColumnNav, 3);
    EXPECT_EQ(read[1].tip, int(ftString));

    // a hand-written file: any letter case of "cnt", missing widths and
    // pickers read as -1, an unknown type as 0, an empty Naim reported
    writeFile(folder + QStringLiteral("/b.ini"), QByteArrayLiteral("[CountRec]\r\nCNT=3\r\n[NaimRec]\r\nNaim0=A\r\nNaim1=\r\nNaim2=C\r\n"
                                                                   "[TipRec]\r\nTip0=ftDate\r\nTip2=ftNothing\r\n[vgrColumnRec]\r\ngrColumn2=1\r\n"));
    test::ScriptedDialogs dialogs;
    TPropQuery hand;
    NavCore shown;
    // The list key "x\\" and section "S" are arbitrary here, because only tmpGrPath and
    // loadDefault are used.
    NavStore store(folder, QStringLiteral("x\\"), QStringLiteral("S"));
    writeFile(store.tmpGrPath(), readFile(folder + QStringLiteral("/b.ini")));
    // through the default loader, which shows the message
    NavDefaults d{QString(), core.grid().toText(), readFile(folder + QStringLiteral("/b.ini"))};
    // The empty Naim gives a critical message naming the key, but the load still succeeds with all
    // three descriptions.
    EXPECT_EQ(store.loadDefault(shown, d), NavStore::Load::Ok);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Ошибка загрузки поля Naim1"));
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Critical);
    ASSERT_EQ(shown.prop().count(), 3);
    EXPECT_EQ(shown.prop()[0].tip, int(ftDate));
    // The unknown type name is read as 0.
    EXPECT_EQ(shown.prop()[2].tip, 0);
    EXPECT_EQ(shown.prop()[2].Naim, QStringLiteral("C"));
    // grColumn2=1 turns the output flag on for that description.
    EXPECT_TRUE(shown.prop()[2].grColumn);
    EXPECT_EQ(shown.prop()[0].grColumnWidth, -1);
    EXPECT_EQ(shown.prop()[0].grColumnNav, -1);

    // Refused: a count of 256, a count that is not a number, and a file with no CountRec section.
    for (const QByteArray &bad : {QByteArrayLiteral("[CountRec]\ncnt=256\n"), QByteArrayLiteral("[CountRec]\ncnt=много\n"),
                                  QByteArrayLiteral("[Other]\n")}) {
        writeFile(folder + QStringLiteral("/c.pqr"), bad);
        EXPECT_FALSE(hand.LoadFromFileRecQuery(folder + QStringLiteral("/c.pqr"), {}));
    }
    // A file that does not exist is refused as well.
    EXPECT_FALSE(hand.LoadFromFileRecQuery(folder + QStringLiteral("/missing.pqr"), {}));
}

TEST(NavFiles, SavedSettingsAndTheirNames)
{
    const QString local = freshFolder(QStringLiteral("store"));
    NavStore store(local, QStringLiteral("1003\\"), QStringLiteral("NavSubmenuItem_Reg_Post"));
    // The list key "1003\\" loses its trailing backslash and becomes a folder under QBE in the
    // local root.
    EXPECT_EQ(store.folder(), local + QStringLiteral("/QBE/1003"));
    EXPECT_TRUE(store.loadNames().isEmpty());
    const NavCore core = smallSetting();
    // One save writes two files named after the setting: the grid snapshot (.dat) and the field
    // descriptions (.pqr).
    ASSERT_TRUE(store.save(core, QStringLiteral("Мои дела")));
    EXPECT_TRUE(QFile::exists(local + QStringLiteral("/QBE/1003/Мои дела.dat")));
    EXPECT_TRUE(QFile::exists(local + QStringLiteral("/QBE/1003/Мои дела.pqr")));
    // The name list may hold names that have no files, like "Другая" here.
    ASSERT_TRUE(store.storeNames({QStringLiteral("Мои дела"), QStringLiteral("Другая")}));
    NavStore other(local, QStringLiteral("1001\\"), QStringLiteral("NavSubmenuItem_ALL"));
    ASSERT_TRUE(other.storeNames({QStringLiteral("Общая")}));
    EXPECT_EQ(store.loadNames(), (QStringList{"Мои дела", "Другая"}));
    // Two stores with different list keys and sections keep separate name lists.
    EXPECT_EQ(other.loadNames(), (QStringList{"Общая"}));

    NavCore loaded;
    ASSERT_EQ(store.load(loaded, QStringLiteral("Мои дела")), NavStore::Load::Ok);
    // The loaded setting builds the same SQL and the same grid bytes as the saved one.
    EXPECT_EQ(loaded.build().sql, core.build().sql);
    EXPECT_EQ(loaded.grid().toDat(), core.grid().toDat());
    // A name with neither file fails on the grid. Once the .pqr alone is removed, the failure
    // moves to the descriptions, so the grid file is read first.
    EXPECT_EQ(store.load(loaded, QStringLiteral("Другая")), NavStore::Load::GridFailed);
    QFile::remove(store.pqrPath(QStringLiteral("Мои дела")));
    EXPECT_EQ(store.load(loaded, QStringLiteral("Мои дела")), NavStore::Load::PropFailed);

    // The refused names are: empty, parent-folder paths, either slash, ".." itself, and a leading
    // space.
    for (const QString &bad : {QStringLiteral(""), QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("a\\b"),
                              QStringLiteral(".."), QStringLiteral(" пробел")}) {
        EXPECT_FALSE(NavStore::isValidName(bad)) << bad.toStdString();
        EXPECT_FALSE(store.save(core, bad));
    }
    // No refused name may have produced a file in the QBE folder above the list's folder.
    EXPECT_FALSE(QFile::exists(local + QStringLiteral("/QBE/x.dat")));
}

TEST(NavFiles, ExportThenImportGivesTheSameFilesByteForByte)
{
    const QString local = freshFolder(QStringLiteral("pack"));
    NavStore store(local, QStringLiteral("1003\\"), QStringLiteral("S"));
    ASSERT_TRUE(store.save(smallSetting(), QStringLiteral("Набор")));
    const QByteArray dat = readFile(store.datPath(QStringLiteral("Набор")));
    const QByteArray pqr = readFile(store.pqrPath(QStringLiteral("Набор")));
    const QString nav = local + QStringLiteral("/out.nav");
    QString error;
    // Packs the setting's two files into one .nav file. The error string receives the reason on
    // failure.
    ASSERT_TRUE(store.exportPacked(nav, {store.datPath(QStringLiteral("Набор")), store.pqrPath(QStringLiteral("Набор"))}, &error));

    // the layout: count, then name length, name in the Windows code page, size, zlib stream
    const QByteArray packed = readFile(nav);
    EXPECT_EQ(packed.left(4), u32(2));
    // The name length is 9: five bytes for the five letters of "Набор" in the one-byte code page,
    // plus ".dat". The UTF-8 form would be longer.
    EXPECT_EQ(packed.mid(4, 4), u32(9));
    EXPECT_EQ(packed.mid(8, 9), QByteArray("\xCD\xE0\xE1\xEE\xF0.dat"));
    // The declared size is the uncompressed size of the file as it sits on disk.
    EXPECT_EQ(packed.mid(17, 4), u32(quint32(dat.size())));
    EXPECT_EQ(quint8(packed[21]), 0x78);  // a zlib header
    EXPECT_EQ(quint8(packed[22]), 0xDA);  // at the highest level

    // A store in another root with the same list key. Its folder must exist before importing, as
    // the end of this test shows.
    NavStore target(freshFolder(QStringLiteral("pack-target")), QStringLiteral("1003\\"), QStringLiteral("S"));
    ASSERT_TRUE(QDir().mkpath(target.folder()));
    const auto name = target.importPacked(nav, &error);
    ASSERT_TRUE(name.has_value()) << error.toStdString();
    // The imported setting takes its name from the packed file names, not from the .nav file name.
    EXPECT_EQ(*name, QStringLiteral("Набор"));
    EXPECT_EQ(readFile(target.datPath(QStringLiteral("Набор"))), dat);
    EXPECT_EQ(readFile(target.pqrPath(QStringLiteral("Набор"))), pqr);
    // and packed again, the same file
    const QString again = local + QStringLiteral("/again.nav");
    ASSERT_TRUE(target.exportPacked(again, {target.datPath(QStringLiteral("Набор")), target.pqrPath(QStringLiteral("Набор"))}, &error));
    // Packing the imported files again gives identical bytes, so export is deterministic for the
    // same files.
    EXPECT_EQ(readFile(again), packed);

    // a list whose folder does not exist yet cannot take the files
    NavStore missing(freshFolder(QStringLiteral("pack-missing")), QStringLiteral("1001\\"), QStringLiteral("S"));
    // Import into a list folder that does not exist fails, and the folder is not created on the
    // way.
    EXPECT_FALSE(missing.importPacked(nav, &error).has_value());
    EXPECT_FALSE(QDir(missing.folder()).exists());
}

TEST(NavFiles, HostilePackedFilesAreRefusedAndWriteNothing)
{
    const QByteArray ok = u32(1) + entry("a.pqr", 3, "abc");
    const QByteArray two = u32(2) + entry("a.dat", 3, "abc") + entry("a.pqr", 2, "de");
    std::vector<PackedFile> files;
    QString error;
    ASSERT_TRUE(unpackNav(ok, files, &error)) << error.toStdString();
    // After the second call files holds exactly two entries. unpackNav replaces its output vector
    // rather than appending to it.
    ASSERT_TRUE(unpackNav(two, files, &error)) << error.toStdString();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1].content, QByteArray("de"));

    // 100000 equal bytes compress to a short stream, so declared sizes of 10 and 200000 both
    // disagree with what the stream inflates to.
    const QByteArray big(100000, 'x');
    const struct
    {
        const char *what;
        QByteArray bytes;
    } bad[] = {
        {"empty", QByteArray()},
        {"no entries", u32(0)},
        {"absurd count", u32(0xFFFFFFFF) + entry("a.pqr", 3, "abc")},
        {"count beyond the entries", u32(2) + entry("a.pqr", 3, "abc")},
        {"absurd name length", u32(1) + u32(0x7FFFFFFF) + "a.pqr"},
        {"name cut short", u32(1) + u32(50) + "a.pqr"},
        {"absurd size", u32(1) + entry("a.pqr", 0xFFFFFFF0, "abc")},
        {"size smaller than the stream", u32(1) + entry("a.pqr", 10, big)},
        {"size larger than the stream", u32(1) + entry("a.pqr", 200000, big)},
        {"stream cut short", two.left(two.size() - 3)},
        {"not a stream", u32(1) + u32(5) + "a.pqr" + u32(3) + "not zlib at all"},
        {"bytes after the last entry", ok + "tail"},
        {"parent folder", u32(1) + entry("../a.pqr", 3, "abc")},
        {"dots", u32(1) + entry("..pqr", 3, "abc")},
        {"folder", u32(1) + entry("sub/a.pqr", 3, "abc")},
        {"windows folder", u32(1) + entry("..\\..\\a.pqr", 3, "abc")},
        {"absolute", u32(1) + entry("/tmp/a.pqr", 3, "abc")},
        {"drive", u32(1) + entry("C:a.pqr", 3, "abc")},
        {"other kind of file", u32(1) + entry("setup.ini", 3, "abc")},
        {"no base name", u32(1) + entry(".pqr", 3, "abc")},
    };
    // Each case must fail, give a non-empty reason and leave files empty, so a damaged file never
    // yields a partial list of entries.
    for (const auto &b : bad) {
        files.clear();
        error.clear();
        EXPECT_FALSE(unpackNav(b.bytes, files, &error)) << b.what;
        EXPECT_FALSE(error.isEmpty()) << b.what;
        EXPECT_TRUE(files.empty()) << b.what;
    }

    // through the store: refused whole, nothing written anywhere under the root
    const QString local = freshFolder(QStringLiteral("hostile"));
    NavStore store(local, QStringLiteral("1003\\"), QStringLiteral("S"));
    ASSERT_TRUE(QDir().mkpath(store.folder()));
    // The first entry is harmless and the second escapes the folder. The whole import must be
    // refused before anything is written.
    const QByteArray mixed = u32(2) + entry("good.dat", 3, "abc") + entry("../../evil.pqr", 3, "abc");
    writeFile(local + QStringLiteral("/mixed.nav"), mixed);
    EXPECT_FALSE(store.importPacked(local + QStringLiteral("/mixed.nav"), &error).has_value());
    EXPECT_TRUE(error.contains(QStringLiteral("evil")));
    QStringList written;
    // The search covers the whole temp folder tree, not just the store's folder, because an
    // escaping name would land outside it.
    for (QDirIterator it(test::tempFolder(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString f = it.next();
        if (f.endsWith(QLatin1String("good.dat")) || f.endsWith(QLatin1String("evil.pqr")))
            written << f;
    }
    EXPECT_TRUE(written.isEmpty()) << written.join(QLatin1Char(' ')).toStdString();
}

TEST(NavFiles, NumbersFromFilesAreHeldToSaneRanges)
{
    const QString folder = freshFolder(QStringLiteral("numbers"));
    const QString pqr = folder + QStringLiteral("/n.pqr");
    // Widths and pickers at the int limits, a negative picker, and one sane value of each.
    writeFile(pqr, "[CountRec]\ncnt=3\n[NaimRec]\nNaim0=ID\nNaim1=NAME\nNaim2=D\n"
                   "[vgrColumnWidthRec]\ngrColumnWidth0=2147483647\ngrColumnWidth1=-2147483648\ngrColumnWidth2=12\n"
                   "[vgrColumnOwnerNav]\ngrColumnNav0=2147483647\ngrColumnNav1=-7\ngrColumnNav2=4\n");
    TPropQuery prop;
    ASSERT_TRUE(prop.LoadFromFileRecQuery(pqr, {}));
    // Values above the limit are cut to the maximum. Negative values become -1, the value that
    // also stands for a missing entry.
    EXPECT_EQ(prop[0].grColumnWidth, TRecQuery::kMaxColumnWidth);
    EXPECT_EQ(prop[1].grColumnWidth, -1);
    EXPECT_EQ(prop[2].grColumnWidth, 12);
    EXPECT_EQ(prop[0].grColumnNav, TRecQuery::kMaxPicker);
    EXPECT_EQ(prop[1].grColumnNav, -1);
    EXPECT_EQ(prop[2].grColumnNav, 4);

    ConditionGrid text;
    // The grid text is clamped the same way: 999999 becomes the maximum and -99999 becomes -1.
    ASSERT_TRUE(text.loadText(utf16(QStringLiteral("8,2\r\ncw 7,999999\r\ncw 6,-99999\r\ncw 5,80\r\n"))));
    EXPECT_EQ(text.columnWidth(7), ConditionGrid::kMaxColumnWidth);
    EXPECT_EQ(text.columnWidth(6), -1);
    EXPECT_EQ(text.columnWidth(5), 80);

    ConditionGrid wide;
    wide.addRow();
    // The extreme widths go into the snapshot and are clamped on loading it at the latest.
    wide.setColumnWidth(7, std::numeric_limits<int>::max());
    wide.setColumnWidth(6, std::numeric_limits<int>::min());
    ConditionGrid snapshot;
    ASSERT_TRUE(snapshot.loadDat(wide.toDat()));
    EXPECT_EQ(snapshot.columnWidth(7), ConditionGrid::kMaxColumnWidth);
    EXPECT_EQ(snapshot.columnWidth(6), -1);
}

TEST(NavFiles, SpecialFilesAreRefusedAndPlantedLinksNotWrittenThrough)
{
    const QString local = freshFolder(QStringLiteral("special"));
    NavStore store(local, QStringLiteral("1003\\"), QStringLiteral("S"));
    ASSERT_TRUE(store.save(smallSetting(), QStringLiteral("Набор")));
    const QString nav = local + QStringLiteral("/good.nav");
    QString error;
    ASSERT_TRUE(store.exportPacked(nav, {store.datPath(QStringLiteral("Набор")), store.pqrPath(QStringLiteral("Набор"))}, &error));
    const QString fifo = local + QStringLiteral("/fifo.nav");
    // mkfifo returns 0 on success. A FIFO opened for reading would wait for a writer that never
    // comes.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    // devices and a FIFO chosen as a packed file or met as a settings file:
    // refused at once, nothing read without end
    for (const QString &special : {QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom"), fifo}) {
        SCOPED_TRACE(special.toStdString());
        error.clear();
        EXPECT_FALSE(store.importPacked(special, &error).has_value());
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(IniFile(special).load());
        TPropQuery prop;
        EXPECT_FALSE(prop.LoadFromFileRecQuery(special, {}));
    }
    // a settings file that is a link to a device
    QFile::remove(store.datPath(QStringLiteral("Набор")));
    // A settings file replaced by a link to a device: the load fails on the grid and does not
    // hang.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), store.datPath(QStringLiteral("Набор"))));
    NavCore core;
    EXPECT_EQ(store.load(core, QStringLiteral("Набор")), NavStore::Load::GridFailed);

    // a link planted where the import would write: refused, its target untouched
    const QString victim = local + QStringLiteral("/victim.txt");
    writeFile(victim, "keep me");
    QFile::remove(store.pqrPath(QStringLiteral("Набор")));
    // The .pqr path now links to an unrelated file that an import writing through the link would
    // overwrite.
    ASSERT_TRUE(QFile::link(victim, store.pqrPath(QStringLiteral("Набор"))));
    error.clear();
    EXPECT_FALSE(store.importPacked(nav, &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    // The target keeps its content and the link stays a link, so the import neither wrote through
    // it nor replaced it.
    EXPECT_EQ(readFile(victim), QByteArray("keep me"));
    EXPECT_TRUE(QFileInfo(store.pqrPath(QStringLiteral("Набор"))).isSymLink());
}
