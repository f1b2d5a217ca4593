#pragma once
// The main window shown on the scripted platform, with files opened as the user opens them:
// written into Documents, then chosen through "Open File (Any)" and the scripted dialog.
#include "app/winMain.h"
#include "platform/testing/FakePlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace vp::testing {

// Writes `bytes` into Documents as `name` and opens that file in `w` through "Open File (Any)"
// and the scripted dialog.
inline void openFile(FakePlatform& fake, winMain& w, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(fake.documents).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write");
    f.close();
    fake.openFileAnswers << path;
    w.pbOpenFileAny()->click();
}

struct ShownMainWindow
{
    FakePlatform fake;
    winMain w;
    ShownMainWindow()
    {
        w.show();
        QCoreApplication::processEvents();
        fake.clear();
    }
    void open(const QString& name, const QByteArray& bytes) { openFile(fake, w, name, bytes); }
};

} // namespace vp::testing
