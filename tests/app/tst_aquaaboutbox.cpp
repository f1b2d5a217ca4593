// The about box: its fixed texts and layout, the version read from the application, the link,
// and hideControl closing up the box.
#include "app/AquaAboutBox.h"
#include "app/StaticURL.h"
#include "platform/Exceptions.h"
#include "platform/testing/FakePlatform.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

using namespace vp;

// init sets the application version to "2.3" before every test, since the box reads it when built;
// emptyVersionLeavesLayout clears it, and the next init puts it back.
class TestAquaAboutBox : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void fixedTextsAndLayout();
    void controlGeometry_data();
    void controlGeometry();
    void linkOpensTheHomePage();
    void emptyVersionLeavesLayout();
    void hideDescriptionClosesUp();
    void hideHiddenControlChangesNothing();
    void hideLastControlIsReRaisedWithPath();
    void hideForeignControlIsReRaisedWithPath();
    void emptyCaptionShowsAddress();
    void emptyAddressTakesLinkOut();
    void centredOnScreen();
};

void TestAquaAboutBox::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("2.3"));
}

void TestAquaAboutBox::fixedTextsAndLayout()
{
    FakePlatform fake;
    AquaAboutBox box;
    // Size, minimum and maximum are all 315 × 377, so the box cannot be resized.
    QCOMPARE(box.size(), QSize(315, 377));
    QCOMPARE(box.minimumSize(), QSize(315, 377));
    QCOMPARE(box.maximumSize(), QSize(315, 377));
    QVERIFY(box.windowTitle().isEmpty());
    QVERIFY(!(box.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(box.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(box.name()->text(), QStringLiteral("VornskelPrintMacPC"));
    QVERIFY(box.name()->font().bold());
    QCOMPARE(box.version()->text(), QStringLiteral("2.3"));
    QCOMPARE(box.version()->palette().color(QPalette::WindowText), QColor(0x99, 0x99, 0x00, 102));
    QCOMPARE(
        box.description()->text(),
        QStringLiteral("VornskelPrintMacPC will print on paper the designs created in VornskelSP"));
    QCOMPARE(box.stReleaseDate()->text(), QStringLiteral("Most Recent Release Date: Sept 5, 2016"));
    const QString credits = box.credits()->toPlainText();
    // The credits are four paragraphs, each pair split by a blank line.
    QCOMPARE(credits.split(QStringLiteral("\n\n")).size(), 4);
    QVERIFY(box.credits()->isReadOnly());
    QVERIFY(!box.copyright()->text().isEmpty());
    QCOMPARE(box.homePage()->text(), AquaAboutBox::kHomePageCaption);
    QCOMPARE(box.homePage()->URL, AquaAboutBox::kHomePageAddress);
    QCOMPARE(box.homePage()->textColor(), QColor(0, 0, 255));
    QVERIFY(box.homePage()->font().underline());
    QVERIFY(fake.events.isEmpty());
}

void TestAquaAboutBox::controlGeometry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Icon32") << 0 << "Icon32" << QRect(130, 20, 48, 48);
    QTest::newRow("name") << 1 << "name" << QRect(24, 84, 267, 19);
    QTest::newRow("version") << 2 << "version" << QRect(24, 111, 267, 14);
    QTest::newRow("description") << 3 << "description" << QRect(24, 131, 267, 39);
    QTest::newRow("credits") << 4 << "credits" << QRect(24, 182, 267, 96);
    QTest::newRow("copyright") << 5 << "copyright" << QRect(24, 326, 267, 14);
    QTest::newRow("homePage") << 6 << "homePage" << QRect(24, 343, 267, 14);
    QTest::newRow("stReleaseDate") << 7 << "stReleaseDate" << QRect(24, 294, 267, 20);
}

void TestAquaAboutBox::controlGeometry()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    FakePlatform fake;
    AquaAboutBox box;
    QCOMPARE(int(box.controls().size()), 8);
    QWidget* c = box.controls().at(std::size_t(index));
    QCOMPARE(c->objectName(), name);
    QCOMPARE(c->geometry(), geometry);
}

void TestAquaAboutBox::linkOpensTheHomePage()
{
    FakePlatform fake;
    AquaAboutBox box;
    // A press and release on the link open kHomePageAddress once through the platform, which the
    // fake records in urls.
    box.homePage()->Event_MouseDown(10, 5);
    box.homePage()->Event_MouseUp(10, 5);
    QCOMPARE(fake.urls, QStringList{AquaAboutBox::kHomePageAddress});
}

void TestAquaAboutBox::emptyVersionLeavesLayout()
{
    FakePlatform fake;
    QCoreApplication::setApplicationVersion(QString());
    AquaAboutBox box;
    QVERIFY(box.version()->text().isEmpty());
    // An empty version keeps its row where it was, and the box keeps its size.
    QCOMPARE(box.version()->geometry(), QRect(24, 111, 267, 14));
    QCOMPARE(box.size(), QSize(315, 377));
}

void TestAquaAboutBox::hideDescriptionClosesUp()
{
    FakePlatform fake;
    AquaAboutBox box;
    box.hideControl(box.description());
    QVERIFY(box.description()->isHidden());
    QCOMPARE(box.description()->y(), 131 - 51);
    QCOMPARE(box.credits()->y(), 131);
    QCOMPARE(box.stReleaseDate()->y(), 243);
    QCOMPARE(box.copyright()->y(), 275);
    QCOMPARE(box.homePage()->y(), 292);
    QCOMPARE(box.Icon32()->y(), 20);
    QCOMPARE(box.name()->y(), 84);
    QCOMPARE(box.version()->y(), 111);
    QCOMPARE(box.height(), 326);
}

void TestAquaAboutBox::hideHiddenControlChangesNothing()
{
    FakePlatform fake;
    AquaAboutBox box;
    // A control already hidden is passed over: nothing moves and the box keeps its height.
    box.description()->hide();
    box.hideControl(box.description());
    QCOMPARE(box.credits()->y(), 182);
    QCOMPARE(box.height(), 377);
}

void TestAquaAboutBox::hideLastControlIsReRaisedWithPath()
{
    FakePlatform fake;
    AquaAboutBox box;
    try {
        // stReleaseDate is the last entry of controls(), and hiding it throws an
        // OutOfBoundsException whose message ends with a carriage return and
        // "AquaAboutBox.HideControl"; the control stays shown and the box keeps its height.
        box.hideControl(box.stReleaseDate());
        QFAIL("no exception");
    } catch (const OutOfBoundsException& e) {
        QVERIFY(e.message().endsWith(QStringLiteral("\rAquaAboutBox.HideControl")));
    }
    QVERIFY(!box.stReleaseDate()->isHidden());
    QCOMPARE(box.height(), 377);
    QVERIFY(fake.events.isEmpty());
}

void TestAquaAboutBox::hideForeignControlIsReRaisedWithPath()
{
    FakePlatform fake;
    AquaAboutBox box;
    // A label that is the box's child but none of its controls gives a RuntimeException, and a
    // null pointer a NilObjectException, each with the same message ending.
    QLabel stranger(&box);
    try {
        box.hideControl(&stranger);
        QFAIL("no exception");
    } catch (const RuntimeException& e) {
        QVERIFY(e.message().endsWith(QStringLiteral("\rAquaAboutBox.HideControl")));
    }
    try {
        box.hideControl(nullptr);
        QFAIL("no exception");
    } catch (const NilObjectException& e) {
        QVERIFY(e.message().endsWith(QStringLiteral("\rAquaAboutBox.HideControl")));
    }
}

void TestAquaAboutBox::emptyCaptionShowsAddress()
{
    FakePlatform fake;
    AquaAboutBox box(nullptr, false);
    // The caption is cleared between construction and openControls; the link then shows the
    // address itself and stays visible.
    box.homePageCaption.clear();
    box.openControls();
    QCOMPARE(box.homePage()->text(), AquaAboutBox::kHomePageAddress);
    QVERIFY(!box.homePage()->isHidden());
}

void TestAquaAboutBox::emptyAddressTakesLinkOut()
{
    FakePlatform fake;
    AquaAboutBox box(nullptr, false);
    box.homePageAddress.clear();
    box.openControls();
    QVERIFY(box.homePage()->isHidden());
    // Nothing moves down and the box loses the link's row.
    QCOMPARE(box.stReleaseDate()->y(), 294);
    QCOMPARE(box.copyright()->y(), 326);
    QCOMPARE(box.height(), 377 - (343 - 326));
    QVERIFY(fake.events.isEmpty());
}

void TestAquaAboutBox::centredOnScreen()
{
    FakePlatform fake;
    fake.screen = QRect(0, 25, 1920, 1055);
    AquaAboutBox box;
    // The box is centred in the fake screen: x = (1920 − 315) / 2 = 802 with integer division, y =
    // 25 + (1055 − 377) / 2 = 364.
    QCOMPARE(box.pos(), QPoint((1920 - 315) / 2, 25 + (1055 - 377) / 2));
}

QTEST_MAIN(TestAquaAboutBox)
#include "tst_aquaaboutbox.moc"
