// The pictures of ordinary previews, pixel for pixel: the example files and small files of
// everyday sizes, every station or profile drawn on canvases of the window's own sizes and of
// other sizes, against the pictures kept in tests/data/preview. Each kept picture holds one
// column per station or profile, the raster canvas above the vector canvas. A picture that
// differs is written to the working folder, so that it can be looked at.
#include "app/winMain.h"
#include "canvas/cnIsotropic.h"
#include "canvas/cnvsIsotropic.h"
#include "model/PrintFileTypes.h"
#include "platform/testing/FakePlatform.h"
#include "preview/PreviewDrawing.h"
#include "tests/support/Examples.h"
#include "tests/support/PrintFileSamples.h"

#include <QDir>
#include <QPainter>
#include <QRadioButton>
#include <QtTest>

using namespace vp;
using vp::test::example;

namespace {

QByteArray stationsWithSkins()
{
    samples::CrossSection file;
    file.skinLine = QStringLiteral("SKIN YES");
    file.skinFields = true;
    file.positions = QStringList{"100", "150", "200"};
    return file.bytes();
}

QByteArray twoStations()
{
    samples::CrossSection file;
    file.positions = QStringList{"0", "300"};
    return file.bytes();
}

QImage vectorPicture(cnIsotropic& c)
{
    QImage img(c.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    c.render(&img);
    return img;
}

// Loads `bytes` into a window and draws each station or profile it holds on canvases of the
// given sizes, side by side.
QImage previews(const QByteArray& bytes, QSize rasterSize, QSize vectorSize)
{
    FakePlatform fake;
    winMain w;
    w.Event_Open();
    const QString path = QDir(fake.documents).filePath(QStringLiteral("previewVSPF.txt"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write");
    f.close();
    fake.openFileAnswers << path;
    w.pbOpenFileAny_Action();

    cnvsIsotropic raster;
    cnIsotropic vector;
    raster.resize(rasterSize);
    vector.resize(vectorSize);
    QList<QImage> columns;
    auto take = [&] {
        QImage column(vectorSize.width(), rasterSize.height() + vectorSize.height(),
                      QImage::Format_ARGB32);
        column.fill(Qt::transparent);
        QPainter p(&column);
        p.drawImage(0, 0, raster.myPict->image());
        p.drawImage(0, rasterSize.height(), vectorPicture(vector));
        columns << column;
    };
    if (w.design().loaded.crossSecOrProfile == 0) {
        for (int i = 0; i < w.design().loaded.numberXSEC; ++i) {
            w.ShowX_Sec(i); // brings the common extents up to date
            preview::eraseBoth(raster, vector);
            preview::drawCrossSection(w.design(), i, raster, vector);
            take();
        }
    } else {
        for (bool bow : {true, false}) {
            if (!bow && w.design().loaded.crossSecOrProfile != 3) break;
            w.rbBow()->setChecked(bow);
            w.rbStern()->setChecked(!bow);
            w.ShowProfile(); // measures the profile chosen
            preview::drawProfile(w.design(), raster, vector);
            take();
        }
    }
    if (!fake.boxes.isEmpty()) qFatal("%s", qPrintable(fake.boxes.join('\n')));

    QImage all(vectorSize.width() * int(columns.size()), columns.front().height(),
               QImage::Format_ARGB32);
    all.fill(Qt::transparent);
    QPainter p(&all);
    for (int k = 0; k < columns.size(); ++k)
        p.drawImage(k * vectorSize.width(), 0, columns[k]);
    p.end();
    return all;
}

} // namespace

class tst_preview_pictures : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { PrintFileTypes::instantiateTypes(); }

    void sameAsKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("rasterSize");
        QTest::addColumn<QSize>("vectorSize");
        const QSize windowRaster(173, 100), windowVector(508, 515);
        const QSize otherRaster(301, 131), otherVector(611, 389);
        const QByteArray stations = example(QStringLiteral("SampleKayakXsVSPF.txt"));
        const QByteArray profiles = example(QStringLiteral("SampleKayakPfVSPF.txt"));
        QTest::newRow("example-stations") << stations << windowRaster << windowVector;
        QTest::newRow("example-stations-other") << stations << otherRaster << otherVector;
        QTest::newRow("example-profiles") << profiles << windowRaster << windowVector;
        QTest::newRow("example-profiles-other") << profiles << otherRaster << otherVector;
        QTest::newRow("two-stations") << twoStations() << windowRaster << windowVector;
        QTest::newRow("skins-other") << stationsWithSkins() << otherRaster << otherVector;
        QTest::newRow("bow-only") << samples::profile("Bow", {"0\t40\t-10", "50.5\t30\t-12"})
                                  << windowRaster << windowVector;
        QTest::newRow("stern-only-other")
            << samples::profile("Stern", {"-3.5\t20\t-4", "10\t22.25\t-6", "30\t24\t-1"})
            << otherRaster << otherVector;
    }
    void sameAsKept()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, rasterSize);
        QFETCH(QSize, vectorSize);
        const QString name = QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png");
        const QImage drawn = previews(bytes, rasterSize, vectorSize);
        const QImage kept = QImage(QDir(QStringLiteral(VP_TEST_DATA "/preview")).filePath(name))
                                .convertToFormat(QImage::Format_ARGB32);
        if (drawn != kept) {
            drawn.save(name);
            QFAIL(qPrintable(QStringLiteral("The preview differs from the kept picture; "
                                            "drawn into %1")
                                 .arg(QDir::current().filePath(name))));
        }
    }
};

QTEST_MAIN(tst_preview_pictures)
#include "tst_preview_pictures.moc"
