// Fills a DOCX and an ODT holding 100 placeholders (every third cut into
// two runs, as a word processor leaves them) and saves each: open, replace
// all, save, median of R runs (50 by default). Then fills a document of
// about 5 MB with the same placeholders scattered through filler text and
// prints the time and the peak resident memory of a process doing only
// that (measured in a child process, against a child doing nothing).
//
//   bench_document_fill [--runs R] [--big-mb M]
#include "documents/document_file.h"
#include "documents/document_fixture.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

using namespace zelvar;
using test::DocKind;

namespace {

constexpr int kPlaceholders = 100;

QString placeholder(int i)
{
    return QStringLiteral("@Pole_%1").arg(i, 3, 10, QLatin1Char('0'));
}

// One paragraph holding placeholder i, cut after its fourth character
// when i is a multiple of three.
std::string placeholderParagraph(DocKind kind, int i)
{
    const std::string name = placeholder(i).toStdString();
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

std::string body(DocKind kind, int fillerPerPlaceholder)
{
    std::mt19937 random(7);
    std::string out;
    for (int i = 0; i < kPlaceholders; ++i) {
        for (int f = 0; f < fillerPerPlaceholder; ++f)
            out += fillerParagraph(kind, random);
        out += placeholderParagraph(kind, i);
    }
    return out;
}

// Time of the last fill's steps: open, replace, save (ms).
double g_steps[3];

void fill(const QString &from, const QString &to)
{
    QElapsedTimer timer;
    timer.start();
    const auto doc = documents::DocumentFile::open(from);
    g_steps[0] = double(timer.nsecsElapsed()) / 1e6;
    for (int i = kPlaceholders - 1; i >= 0; --i)
        if (doc->replaceAll(placeholder(i), QStringLiteral("значение поля %1").arg(i), Qt::CaseInsensitive) != 1)
            std::fprintf(stderr, "placeholder %d not replaced\n", i);
    g_steps[1] = double(timer.nsecsElapsed()) / 1e6 - g_steps[0];
    doc->saveAs(to);
    g_steps[2] = double(timer.nsecsElapsed()) / 1e6 - g_steps[0] - g_steps[1];
}

double medianMs(const QString &from, const QString &to, int runs)
{
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        fill(from, to);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Peak resident memory (KiB) of a child that fills, or does nothing.
long childPeakKb(const QString &from, const QString &to, bool work)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (work)
            fill(from, to);
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 50;
    double bigMb = 5.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--big-mb") == 0)
            bigMb = std::atof(argv[i + 1]);
    }
    QTemporaryDir dir;
    for (DocKind kind : {DocKind::Docx, DocKind::Odt}) {
        const char *name = kind == DocKind::Docx ? "DOCX" : "ODT";
        const QString small = dir.filePath(QStringLiteral("small") + test::suffixOf(kind));
        const QString out = dir.filePath(QStringLiteral("out") + test::suffixOf(kind));
        test::writeDocument(kind, small, body(kind, 0));
        std::printf("%s, %d placeholders, %lld bytes: open + fill + save median %.2f ms of %d runs\n", name,
                    kPlaceholders, qint64(QFileInfo(small).size()), medianMs(small, out, runs), runs);

        // Filler grows until the file is about the size asked for.
        const QString big = dir.filePath(QStringLiteral("big") + test::suffixOf(kind));
        int filler = 50;
        for (;;) {
            test::writeDocument(kind, big, body(kind, filler));
            const double mb = double(QFileInfo(big).size()) / (1024.0 * 1024.0);
            if (mb >= bigMb * 0.95)
                break;
            filler = int(filler * std::max(1.05, bigMb / mb));
        }
        const long idle = childPeakKb(big, out, false);
        const long peak = childPeakKb(big, out, true);
        std::printf("%s, %.1f MB file (%d paragraphs): open + fill + save median %.0f ms of 5 runs; "
                    "peak resident %.1f MiB (%.1f MiB over an idle process)\n",
                    name, double(QFileInfo(big).size()) / (1024.0 * 1024.0), kPlaceholders * (filler + 1),
                    medianMs(big, out, 5), peak / 1024.0, (peak - idle) / 1024.0);
        std::printf("%s, last large run: open %.0f ms, replace %.0f ms, save %.0f ms\n", name, g_steps[0], g_steps[1],
                    g_steps[2]);
    }
    return 0;
}
