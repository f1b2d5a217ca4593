#pragma once
// What the benchmarks share: the main window opened on a print file through the scripted
// platform, as a user opens one, the timing of a repeated task, and a print measured in a
// process of its own.
#include "app/winMain.h"
#include "model/PrintFileTypes.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/LetterPdf.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace vp::bench {

// Opens `path` in `w` through "Open File (Any)". False when nothing was loaded.
inline bool openInWindow(FakePlatform& fake, winMain& w, const QString& path)
{
    // The file types the open dialog filters by, which the program's start-up makes.
    if (!PrintFileTypes::ftAnyFile()) PrintFileTypes::instantiateTypes();
    fake.openFileAnswers = QStringList{QFileInfo(path).absoluteFilePath()};
    w.pbOpenFileAny()->click();
    if (w.design().loaded.crossSecOrProfile == -1) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(path),
                     qPrintable(fake.boxes.join(QStringLiteral(" | "))));
        return false;
    }
    return true;
}

// The least time in milliseconds that each task took over `rounds` runs, taking turns, so
// that both meet the same load of the rest of the machine and the least disturbed run counts.
struct BestPair
{
    double first = 1e300;
    double second = 1e300;
    double ratio() const { return first / second; }
};
inline BestPair bestMs(int rounds, const std::function<void()>& first,
                       const std::function<void()>& second)
{
    auto time = [](const std::function<void()>& task) {
        QElapsedTimer t;
        t.start();
        task();
        return t.nsecsElapsed() / 1e6;
    };
    BestPair best;
    for (int i = 0; i < rounds; ++i) {
        best.first = std::min(best.first, time(first));
        best.second = std::min(best.second, time(second));
    }
    return best;
}

// A figure in kB of this process from the kernel's account of it (/proc/self/status), such as
// "VmRSS" (resident now) or "VmHWM" (the most resident so far); -1 where there is none.
inline long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// The pages of a PDF file; 0 where there is none, as a job that printed no sheet leaves.
inline int pdfPages(const QString& file)
{
    QFile f(file);
    if (!f.exists()) return 0;
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(f.readAll()).count(page));
}

// A file printed whole through the main window's print button to Qt's PDF printer (Letter,
// 300 dpi), `rounds` times in a process of its own, with the copies chosen in the print dialog.
struct PrintRequest
{
    QString file;
    int rounds = 1;
    int copies = 1;
    bool collate = false;
};

// What such a process measured: the least time of one print, the most memory it ever held
// resident (its maximum RSS), the pages of the PDF and every box shown over all its prints.
struct Print
{
    double ms = 1e300;
    long rssKb = 0;
    int sheets = 0;
    QStringList boxes;

    // Keeps the least time and the most memory of this and `run`, and the pages of `run`.
    void add(const Print& run)
    {
        ms = std::min(ms, run.ms);
        rssKb = std::max(rssKb, run.rssKb);
        sheets = run.sheets;
    }
};

// Whether this process is the child that measurePrint starts: "--print FILE ROUNDS COPIES
// COLLATE".
inline bool isPrintChild(int argc, char* argv[])
{
    return argc == 6 && QByteArray(argv[1]) == "--print";
}

// The child: prints as its arguments ask, then writes what it measured as one line of JSON.
inline int printChild(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const PrintRequest r{QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                         std::atoi(argv[5]) != 0};
    QTemporaryDir temporary;
    const QString pdf = QDir(temporary.path()).filePath(QStringLiteral("print.pdf"));
    FakePlatform fake;
    fake.printerSetupFactory = [] { return test::letterPdfSetup(); };
    winMain w;
    w.show();
    if (!openInWindow(fake, w, r.file)) return 1;
    fake.onPrintDialog = [&](PrinterSetup& s) {
        if (!test::acceptLetterPdf(s, pdf)) return false;
        QPrinter& printer = deref(s.qprinter());
        printer.setCopyCount(r.copies);
        printer.setCollateCopies(r.collate);
        return true;
    };
    double best = 1e300;
    for (int i = 0; i < r.rounds; ++i) {
        QElapsedTimer t;
        t.start();
        w.pbPrint()->click();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    const QJsonObject out{{QStringLiteral("ms"), best},
                          {QStringLiteral("kB"), double(statusKb("VmHWM"))},
                          {QStringLiteral("sheets"), pdfPages(pdf)},
                          {QStringLiteral("boxes"), QJsonArray::fromStringList(fake.boxes)}};
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    return 0;
}

// Runs `r` in a child process of `self` (the benchmark itself, which answers isPrintChild with
// printChild). False when the child could not print.
inline bool measurePrint(const QString& self, const PrintRequest& r, Print& out)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {QStringLiteral("--print"), r.file, QString::number(r.rounds),
                       QString::number(r.copies), QString::number(int(r.collate))});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return false;
    const QJsonObject in = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
    if (!in.contains(QStringLiteral("ms"))) return false;
    out.ms = in.value(QStringLiteral("ms")).toDouble();
    out.rssKb = long(in.value(QStringLiteral("kB")).toDouble());
    out.sheets = in.value(QStringLiteral("sheets")).toInt();
    out.boxes.clear();
    for (const QJsonValue& box : in.value(QStringLiteral("boxes")).toArray())
        out.boxes << box.toString();
    return true;
}

} // namespace vp::bench
