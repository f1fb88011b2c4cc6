// Fills a DOCX and an ODT holding 100 placeholders (every third cut into
// two runs, as a word processor leaves them) and saves each: open, replace
// all, save, median of R runs (50 by default). Then the same fill of a DOCX
// whose placeholders are docxtemplater tags ({p001} ... {p100}), by our
// engine and by docxtemplater under Node on the same file with the same
// values. Then fills a document of about M MB (5 by default) with the same
// placeholders scattered through filler text and prints the time and the
// peak resident memory of a process doing only that (measured in a child
// process, against one doing nothing).
//
//   bench_document_fill [--runs R] [--big-mb M] [--only small,peer,big]
//                       [--peer-dir DIR] [--node PATH] [--keep DIR]
//
// --peer-dir is where npm installs docxtemplater and pizzip (once, when
// missing) and where the Node script is written; by default beside the
// benchmark. --keep writes the files into DIR and leaves them there.
#include "documents/document_file.h"
#include "documents/document_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

using namespace zelvar;
using test::DocKind;

namespace {

constexpr int kPlaceholders = 100;

// The placeholders as our templates write them, or as docxtemplater's tags.
enum class Tags { Ours, Peer };

QString placeholder(Tags tags, int i)
{
    return tags == Tags::Ours ? QStringLiteral("@Pole_%1").arg(i, 3, 10, QLatin1Char('0'))
                              : QStringLiteral("{p%1}").arg(i, 3, 10, QLatin1Char('0'));
}

QString value(int i)
{
    return QStringLiteral("значение поля %1").arg(i);
}

// One paragraph holding placeholder i, cut after its fourth character
// when i is a multiple of three.
std::string placeholderParagraph(DocKind kind, Tags tags, int i)
{
    const std::string name = placeholder(tags, i).toStdString();
    const bool cut = i % 3 == 0;
    const std::string head = cut ? name.substr(0, 4) : name;
    const std::string tail = cut ? name.substr(4) : std::string();
    if (kind == DocKind::Docx)
        return "<w:p><w:r><w:t xml:space=\"preserve\">Поле " + std::to_string(i) + ": </w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>"
               + head + "</w:t></w:r>" + (cut ? "<w:r><w:t>" + tail + "</w:t></w:r>" : "") + "<w:r><w:t>.</w:t></w:r></w:p>";
    return "<text:p>Поле " + std::to_string(i) + ": <text:span text:style-name=\"T1\">" + head + "</text:span>" + tail
           + ".</text:p>";
}

std::string fillerParagraph(DocKind kind, std::mt19937 &random)
{
    static const char *kWords[] = {"постановление", "комиссии", "гражданин", "нарушение", "статьи", "штраф",
                                   "рассмотрев", "материалы", "дела", "об", "административном", "правонарушении",
                                   "установила", "что", "в", "отношении", "протокол", "составлен", "уполномоченным"};
    std::string text;
    const int words = 20 + int(random() % 40);
    for (int w = 0; w < words; ++w) {
        text += kWords[random() % std::size(kWords)];
        text += w % 7 == 6 ? std::to_string(random() % 100000) + " " : " ";
    }
    text += ".";
    if (kind == DocKind::Docx)
        return "<w:p><w:r><w:t>" + text + "</w:t></w:r></w:p>";
    return "<text:p>" + text + "</text:p>";
}

std::string body(DocKind kind, Tags tags, int fillerPerPlaceholder)
{
    std::mt19937 random(7);
    std::string out;
    for (int i = 1; i <= kPlaceholders; ++i) {
        for (int f = 0; f < fillerPerPlaceholder; ++f)
            out += fillerParagraph(kind, random);
        out += placeholderParagraph(kind, tags, i);
    }
    return out;
}

// Time of the last fill's steps: open, replace, save (ms).
double g_steps[3];

void fill(const QString &from, const QString &to, Tags tags)
{
    // The texts are made before, as docxtemplater gets its values ready.
    static const auto texts = [] {
        std::vector<std::pair<QString, QString>> ours, peer;
        for (int i = kPlaceholders; i >= 1; --i) {
            ours.emplace_back(placeholder(Tags::Ours, i), value(i));
            peer.emplace_back(placeholder(Tags::Peer, i), value(i));
        }
        return std::pair{ours, peer};
    }();
    QElapsedTimer timer;
    timer.start();
    const auto doc = documents::DocumentFile::open(from);
    g_steps[0] = double(timer.nsecsElapsed()) / 1e6;
    for (const auto &[name, text] : tags == Tags::Ours ? texts.first : texts.second)
        if (doc->replaceAll(name, text, Qt::CaseInsensitive) != 1)
            std::fprintf(stderr, "%s not replaced\n", qPrintable(name));
    g_steps[1] = double(timer.nsecsElapsed()) / 1e6 - g_steps[0];
    doc->saveAs(to);
    g_steps[2] = double(timer.nsecsElapsed()) / 1e6 - g_steps[0] - g_steps[1];
}

struct Times
{
    double median = 0;
    double p90 = 0;
};

// Each run writes a new file, as each document made from a template is;
// the last one is left at to. (Writing over a file makes the file system
// flush it, which under the shared machine's disk load costs more than
// the whole fill, for either engine.)
Times measure(const QString &from, const QString &to, Tags tags, int runs)
{
    std::vector<double> times;
    const QFileInfo target(to);
    QStringList written;
    QFile::remove(to);
    for (int r = 0; r < runs; ++r) {
        const QString path = r + 1 == runs ? to
                                           : target.dir().filePath(target.completeBaseName() + QStringLiteral("-%1.").arg(r)
                                                                   + target.suffix());
        QElapsedTimer timer;
        timer.start();
        fill(from, path, tags);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        written << path;
    }
    written.removeLast();
    for (const QString &path : written)
        QFile::remove(path);
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[std::min(times.size() - 1, times.size() * 9 / 10)]};
}

// The peak resident memory (KiB) of this process so far.
long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Peak resident memory (KiB) of a fresh run of this program that only
// fills, or does nothing, as the run itself reports it. A forked child
// would carry the benchmark's own memory (and the allocator's free lists)
// into the figure.
long childPeakKb(const QString &from, const QString &to, bool work)
{
    QByteArray output;
    QProcess child;
    child.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
                {work ? QStringLiteral("--child-fill") : QStringLiteral("--child-idle"), from, to});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::fprintf(stderr, "the measuring child failed\n");
        return -1;
    }
    return child.readAllStandardOutput().trimmed().toLong();
}

const char *mainPartOf(DocKind kind)
{
    return kind == DocKind::Docx ? "word/document.xml" : "content.xml";
}

// The main part of a package, for checking what a fill wrote.
std::string mainPart(DocKind kind, const QString &path)
{
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return {};
    std::string data;
    zip_stat_t stat;
    if (zip_stat(zip, mainPartOf(kind), 0, &stat) == 0) {
        data.resize(stat.size);
        if (zip_file_t *file = zip_fopen(zip, mainPartOf(kind), 0)) {
            zip_fread(file, data.data(), data.size());
            zip_fclose(file);
        }
    }
    zip_discard(zip);
    return data;
}

// Whether every value is in the text of the filled file and no
// placeholder is left.
bool filledCompletely(DocKind kind, const QString &path, Tags tags)
{
    const std::string xml = mainPart(kind, path);
    std::string text;
    bool inTag = false;
    for (const char c : xml) {
        if (c == '<' || c == '>')
            inTag = c == '<';
        else if (!inTag)
            text += c;
    }
    for (int i = 1; i <= kPlaceholders; ++i)
        if (text.find(value(i).toStdString() + ".") == std::string::npos)
            return false;
    return text.find(tags == Tags::Ours ? "@Pole_" : "{p") == std::string::npos;
}

bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(output ? QProcess::SeparateChannels : QProcess::ForwardedChannels);
    if (output)
        process.setReadChannel(QProcess::StandardOutput);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return false;
    process.waitForFinished(-1);
    if (output) {
        *output = process.readAllStandardOutput();
        std::fputs(process.readAllStandardError().constData(), stderr);
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// docxtemplater and pizzip in dir (installed when missing) and the Node
// script written there; false, told, when they cannot be had.
bool preparePeer(const QString &dir)
{
    QDir().mkpath(dir);
    const auto installed = [&dir] {
        return QFileInfo::exists(dir + QStringLiteral("/node_modules/docxtemplater/package.json"))
               && QFileInfo::exists(dir + QStringLiteral("/node_modules/pizzip/package.json"));
    };
    if (!installed()) {
        const QString npm = QStandardPaths::findExecutable(QStringLiteral("npm"));
        std::printf("installing docxtemplater and pizzip into %s\n", qPrintable(dir));
        std::fflush(stdout);
        if (npm.isEmpty()
            || !run(npm, {QStringLiteral("install"), QStringLiteral("--no-audit"), QStringLiteral("--no-fund"),
                          QStringLiteral("--prefix"), dir, QStringLiteral("docxtemplater"), QStringLiteral("pizzip")})
            || !installed()) {
            std::fprintf(stderr, "npm could not install docxtemplater and pizzip into %s\n", qPrintable(dir));
            return false;
        }
    }
    QFile source(QStringLiteral(":/bench/docxtemplater_fill.js"));
    QFile script(dir + QStringLiteral("/docxtemplater_fill.js"));
    if (!source.open(QIODevice::ReadOnly) || !script.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || script.write(source.readAll()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(script.fileName()));
        return false;
    }
    return true;
}

// docxtemplater's median and p90 (ms) over runs in one Node process.
std::optional<Times> peerTimes(const QString &node, const QString &peerDir, const QString &from, const QString &to,
                               const QString &valuesPath, int runs)
{
    QFile values(valuesPath);
    if (!values.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return std::nullopt;
    QByteArray json = "{";
    for (int i = 1; i <= kPlaceholders; ++i)
        json += (i > 1 ? ",\"" : "\"") + placeholder(Tags::Peer, i).mid(1, 4).toUtf8() + "\":\"" + value(i).toUtf8() + '"';
    values.write(json + "}");
    values.close();
    QByteArray output;
    if (!run(node, {peerDir + QStringLiteral("/docxtemplater_fill.js"), peerDir, from, to, valuesPath,
                    QString::number(runs)},
             &output))
        return std::nullopt;
    Times times;
    if (std::sscanf(output.constData(), "median_ms %lf p90_ms %lf", &times.median, &times.p90) != 2)
        return std::nullopt;
    return times;
}

// Filler grows until the file is about the size asked for; returns the
// number of paragraphs.
int writeBig(DocKind kind, Tags tags, const QString &path, double mb)
{
    int filler = 50;
    for (;;) {
        test::writeDocument(kind, path, body(kind, tags, filler));
        const double size = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
        if (size >= mb * 0.95)
            return kPlaceholders * (filler + 1);
        filler = int(filler * std::max(1.05, mb / size));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && (std::strcmp(argv[1], "--child-idle") == 0 || std::strcmp(argv[1], "--child-fill") == 0)) {
        if (std::strcmp(argv[1], "--child-fill") == 0)
            fill(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]), Tags::Ours);
        std::printf("%ld\n", peakKb());
        return 0;
    }
    int runs = 50;
    double bigMb = 5.0;
    QString only = QStringLiteral("small,peer,big");
    QString peerDir = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath() + QStringLiteral("/docxtemplater-peer");
    QString node = QStringLiteral("/usr/bin/node");
    QString keep;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, value.toInt());
        else if (std::strcmp(argv[i], "--big-mb") == 0)
            bigMb = value.toDouble();
        else if (std::strcmp(argv[i], "--only") == 0)
            only = value;
        else if (std::strcmp(argv[i], "--peer-dir") == 0)
            peerDir = QFileInfo(value).absoluteFilePath();
        else if (std::strcmp(argv[i], "--node") == 0)
            node = value;
        else if (std::strcmp(argv[i], "--keep") == 0)
            keep = value;
    }
    const QStringList sections = only.split(u',');
    QTemporaryDir temporary;
    if (!keep.isEmpty())
        QDir().mkpath(keep);
    const QDir dir(keep.isEmpty() ? temporary.path() : keep);

    if (sections.contains(u"small")) {
        for (DocKind kind : {DocKind::Docx, DocKind::Odt}) {
            const char *name = kind == DocKind::Docx ? "DOCX" : "ODT";
            const QString small = dir.filePath(QStringLiteral("small") + test::suffixOf(kind));
            const QString out = dir.filePath(QStringLiteral("small-out") + test::suffixOf(kind));
            test::writeDocument(kind, small, body(kind, Tags::Ours, 0));
            const Times t = measure(small, out, Tags::Ours, runs);
            std::printf("%s, %d placeholders, %lld bytes: open + fill + save median %.2f ms (p90 %.2f) of %d runs%s\n",
                        name, kPlaceholders, qint64(QFileInfo(small).size()), t.median, t.p90, runs,
                        filledCompletely(kind, out, Tags::Ours) ? "" : " - NOT FILLED COMPLETELY");
        }
    }

    if (sections.contains(u"peer")) {
        const QString tagged = dir.filePath(QStringLiteral("tags.docx"));
        const QString ours = dir.filePath(QStringLiteral("tags-ours.docx"));
        const QString theirs = dir.filePath(QStringLiteral("tags-docxtemplater.docx"));
        test::writeDocument(DocKind::Docx, tagged, body(DocKind::Docx, Tags::Peer, 0));
        const Times t = measure(tagged, ours, Tags::Peer, runs);
        std::printf("DOCX with tags {p001}..{p100}, %lld bytes: ours median %.2f ms (p90 %.2f) of %d runs%s\n",
                    qint64(QFileInfo(tagged).size()), t.median, t.p90, runs,
                    filledCompletely(DocKind::Docx, ours, Tags::Peer) ? "" : " - NOT FILLED COMPLETELY");
        std::fflush(stdout);
        if (preparePeer(peerDir)) {
            const auto peer = peerTimes(node, peerDir, tagged, theirs, dir.filePath(QStringLiteral("values.json")), runs);
            if (peer)
                std::printf("  docxtemplater (Node, one process) median %.2f ms (p90 %.2f) of %d runs%s; "
                            "ours is %.1fx faster\n",
                            peer->median, peer->p90, runs,
                            filledCompletely(DocKind::Docx, theirs, Tags::Peer) ? "" : " - NOT FILLED COMPLETELY",
                            peer->median / t.median);
            else
                std::fprintf(stderr, "docxtemplater did not run\n");
        }
    }

    if (sections.contains(u"big")) {
        for (DocKind kind : {DocKind::Docx, DocKind::Odt}) {
            const char *name = kind == DocKind::Docx ? "DOCX" : "ODT";
            const QString big = dir.filePath(QStringLiteral("big") + test::suffixOf(kind));
            const QString out = dir.filePath(QStringLiteral("big-out") + test::suffixOf(kind));
            const int paragraphs = writeBig(kind, Tags::Ours, big, bigMb);
            const double xmlMb = double(mainPart(kind, big).size()) / (1024.0 * 1024.0);
            const long idle = childPeakKb(big, out, false);
            const long peak = childPeakKb(big, out, true);
            const Times t = measure(big, out, Tags::Ours, 5);
            std::printf("%s, %.1f MB file, %s %.1f MB (%d paragraphs): open + fill + save median %.0f ms of 5 runs%s; "
                        "peak resident %.1f MiB (%.1f MiB over an idle process)\n",
                        name, double(QFileInfo(big).size()) / (1024.0 * 1024.0), mainPartOf(kind), xmlMb, paragraphs,
                        t.median, filledCompletely(kind, out, Tags::Ours) ? "" : " - NOT FILLED COMPLETELY",
                        peak / 1024.0, (peak - idle) / 1024.0);
            std::printf("%s, last large run: open %.0f ms, replace %.0f ms, save %.0f ms\n", name, g_steps[0],
                        g_steps[1], g_steps[2]);
            std::fflush(stdout);
        }
    }
    return 0;
}
