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
    void open(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(fake.documents).filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write");
        f.close();
        fake.openFileAnswers << path;
        w.pbOpenFileAny()->click();
    }
};

} // namespace vp::testing
