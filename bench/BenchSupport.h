#pragma once
// What the benchmarks share: the main window opened on a print file through the scripted
// platform, as a user opens one, and the timing of a repeated task.
#include "app/winMain.h"
#include "model/PrintFileTypes.h"
#include "platform/testing/FakePlatform.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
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

} // namespace vp::bench
