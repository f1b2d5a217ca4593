// Every report form, line by line and in the order the log and the box come.
#include "platform/Array.h"
#include "platform/Exceptions.h"
#include "platform/Ref.h"
#include "platform/Report.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

#include <functional>

using namespace vp;
using namespace vp::report;

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void forms_data();
    void forms();
    void reRaiseAppendsPath();
    void arrayAccessIsChecked();
    void derefOfNilThrows();
    void typeNames();
    void caughtReason_data();
    void caughtReason();
};

// Each row pairs a call to one report helper with every event the fake platform records for it,
// each prefixed "log: " or "box: " and listed in the order it happens.
void TestReport::forms_data()
{
    QTest::addColumn<std::function<void()>>("call");
    QTest::addColumn<QStringList>("events");

    using F = std::function<void()>;
    // In the boxed form the log line comes first, then a box with a heading, the owner's kind in
    // capitals and its name, the method, and last the dotted path owner.method.
    QTest::newRow("boxed method")
        << F([] { boxedMethod(Owner::Window, "winMain", "ShowX_Sec"); })
        << QStringList{"log: Exception - winMain.ShowX_Sec",
                       "box: --- Exception ---\nWINDOW: winMain\nMETHOD: ShowX_Sec\n"
                       "winMain.ShowX_Sec"};
    QTest::newRow("boxed module")
        << F([] { boxedMethod(Owner::Module, "MathMethods", "rRoundPlace"); })
        << QStringList{"log: Exception - MathMethods.rRoundPlace",
                       "box: --- Exception ---\nMODULE: MathMethods\nMETHOD: rRoundPlace\n"
                       "MathMethods.rRoundPlace"};
    // The control-event log uses "Exception:" and a three-part dotted path, where the method form
    // uses " - " and two parts.
    QTest::newRow("boxed control event")
        << F([] { boxedControlEvent(Owner::Window, "winMain", "slLocXS", "ValueChanged"); })
        << QStringList{"log: Exception: winMain.slLocXS.ValueChanged",
                       "box: --- Exception ---\nWINDOW: winMain\nCONTROL: slLocXS\n"
                       "EVENT: ValueChanged\nwinMain.slLocXS.ValueChanged"};
    QTest::newRow("boxed own event")
        << F([] {
               // The fifth argument is logged exactly as given. The box's last line still joins a
               // name and the event name with a dot.
               boxedOwnEvent(Owner::Class, "winMain", "winMain", "Open",
                             "Exception: winMain winMain: Open");
           })
        << QStringList{"log: Exception: winMain winMain: Open",
                       "box: --- Exception ---\nCLASS: winMain\nEVENT HANDLER: winMain\n"
                       "EVENT NAME: Open\nwinMain.Open"};
    // Spaced layout: each heading line starts with a space and its colon has a space on both
    // sides. The path line has no leading space.
    QTest::newRow("spaced")
        << F([] { spacedMethod(Owner::Class, "winMain", "printCrossSection"); })
        << QStringList{"log:  Exception - winMain.printCrossSection",
                       "box:  - - - Exception - - - \n CLASS : winMain\n METHOD : "
                       "printCrossSection\nwinMain.printCrossSection"};
    // A plain line saying what went wrong comes last, in the box only.
    QTest::newRow("spaced with a detail")
        << F([] { spacedMethod(Owner::Class, "winMain", "printCrossSection", "No PDF file."); })
        << QStringList{"log:  Exception - winMain.printCrossSection",
                       "box:  - - - Exception - - - \n CLASS : winMain\n METHOD : "
                       "printCrossSection\nwinMain.printCrossSection\nNo PDF file."};
    // A detail line works the same in the boxed form: it follows the path line, and the log line
    // stays unchanged.
    QTest::newRow("boxed method with a detail")
        << F([] { boxedMethod(Owner::Class, "winMain", "printProfile", "No PDF file."); })
        << QStringList{"log: Exception - winMain.printProfile",
                       "box: --- Exception ---\nCLASS: winMain\nMETHOD: printProfile\n"
                       "winMain.printProfile\nNo PDF file."};
    // The second argument is used word for word as the box's second label. This form has no path
    // line, and the log joins control and method with ": ".
    QTest::newRow("custom control")
        << F([] { customControl("cnvsIsotropic", "Method Name", "ColorBackground"); })
        << QStringList{"log: Exception - cnvsIsotropic: ColorBackground",
                       "box: --- Exception ---\nCustom Control: cnvsIsotropic\n"
                       "Method Name: ColorBackground"};
    QTest::newRow("custom control spaced")
        << F([] {
               // The trailing true switches both the log and the box to the spaced layout with " :
               // ".
               customControl("cnvsIsotropic", "Method Name", "DrawTextLeftUpperCorner", true);
           })
        << QStringList{"log:  Exception - cnvsIsotropic : DrawTextLeftUpperCorner",
                       "box:  - - - Exception - - - \n Custom Control : cnvsIsotropic\n"
                       " Method Name : DrawTextLeftUpperCorner"};
    // oops is the one form whose box comes before its log line. Its heading puts the path after
    // "Oops!", and a TYPE line closes the box.
    QTest::newRow("oops")
        << F([] { oops(Owner::Window, "winMain", "o2D_Oval", "OutOfBoundsException"); })
        << QStringList{"box: Oops! winMain.o2D_Oval\nWINDOW: winMain\nMETHOD: o2D_Oval\n"
                       "TYPE: OutOfBoundsException",
                       "log: Exception - winMain.o2D_Oval"};
    QTest::newRow("oops custom log, no type")
        << F([] {
               // With no type given, the box ends without a TYPE line. The log text passed in is
               // logged as it stands, and "METHOD" labels the box's last line.
               oops(Owner::Module, "RuntimeExceptionExtension", "Type", {},
                    "Exception - RuntimeExceptionExtension.Type", "METHOD", false);
           })
        << QStringList{"box: Oops! RuntimeExceptionExtension.Type\n"
                       "MODULE: RuntimeExceptionExtension\nMETHOD: Type",
                       "log: Exception - RuntimeExceptionExtension.Type"};
    QTest::newRow("single line")
        << F([] { singleLine("Dou2Array", "sort"); })
        << QStringList{"log: Exception: Dou2Array sort", "box: Exception: Dou2Array sort"};
    // With false there is no log line, and only the box appears.
    QTest::newRow("single line, box alone")
        << F([] { singleLine("Dou3Array", "sort", false); })
        << QStringList{"box: Exception: Dou3Array sort"};
    // The box puts class and method on one line joined by " * ", with the dotted path on the next
    // line.
    QTest::newRow("class and method")
        << F([] { classAndMethod("Dou2Array", "sameAsMe_ar2"); })
        << QStringList{"log: Exception - Dou2Array.sameAsMe_ar2",
                       "box: Exception - CLASS: Dou2Array * METHOD: sameAsMe_ar2\n"
                       "Dou2Array.sameAsMe_ar2"};
}

void TestReport::forms()
{
    QFETCH(std::function<void()>, call);
    QFETCH(QStringList, events);
    // The fake must exist before the call runs, so the call's log lines and boxes land in
    // fake.events. Comparing whole lists checks their order as well as their text.
    FakePlatform fake;
    call();
    QCOMPARE(fake.events, events);
}

// appendPath works through a base-class reference, and a bare rethrow keeps the thrown object's
// own type. So the outer handler, which catches the derived type, sees the message with a carriage
// return and the path added, in both message() and what().
void TestReport::reRaiseAppendsPath()
{
    try {
        try {
            throw NilObjectException("gone");
        } catch (RuntimeException& e) {
            appendPath(e, "StaticURL.MouseUp");
            // A bare throw rethrows the same exception object, not a copy cut down to
            // RuntimeException. That is why the outer catch of NilObjectException can receive it.
            throw;
        }
    } catch (const NilObjectException& e) {
        QCOMPARE(e.message(), QString("gone\rStaticURL.MouseUp"));
        QCOMPARE(QString(e.what()), QString("gone\rStaticURL.MouseUp"));
        return;
    }
    QFAIL("not re-raised");
}

void TestReport::arrayAccessIsChecked()
{
    // A new Array is empty and reports uBound -1. Its call operator is the checked access.
    Array<int> a;
    QCOMPARE(a.uBound(), -1);
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, a(0));
    // redim(n) makes indices 0..n, so redim(2) gives three elements, {0, 0, 0} until index 2 is
    // set to 7.
    a.redim(2);
    QCOMPARE(a.uBound(), 2);
    a(2) = 7;
    QCOMPARE(a[2], 7);
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, a(3));
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, a(-1));
    // A negative upper bound other than -1 is refused.
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, a.redim(-2));
    // Inserting at uBound + 1 appends: {0, 0, 7} becomes {0, 0, 7, 9}. An index two past the end
    // throws.
    a.insert(3, 9);
    QCOMPARE(a.uBound(), 3);
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, a.insert(5, 1));
    // Removing index 0 shifts the rest down: {0, 0, 7, 9} becomes {0, 7, 9}.
    a.remove(0);
    QCOMPARE((std::vector<int>(a.begin(), a.end())), (std::vector<int>{0, 7, 9}));
}

void TestReport::derefOfNilThrows()
{
    // A default Ref holds nothing, so deref on it throws NilObjectException.
    Ref<int> p;
    QVERIFY_THROWS_EXCEPTION(NilObjectException, deref(p));
}

void TestReport::typeNames()
{
    // Own exception types are named without a namespace, while standard ones keep "std::".
    QCOMPARE(exceptionTypeName(OutOfBoundsException()), QString("OutOfBoundsException"));
    QCOMPARE(exceptionTypeName(NilObjectException()), QString("NilObjectException"));
    QCOMPARE(exceptionTypeName(std::runtime_error("x")), QString("std::runtime_error"));
}

// Rows cover each source of the reason: a message when there is one, the type name when there is
// not, and fixed text for a thrown value that is no exception class.
void TestReport::caughtReason_data()
{
    QTest::addColumn<std::function<void()>>("raise");
    QTest::addColumn<QString>("reason");
    using F = std::function<void()>;
    QTest::newRow("ours") << F([] { throw IOException("The printer gave no new page"); })
                          << "The printer gave no new page";
    QTest::newRow("ours without a message")
        << F([] { throw OutOfBoundsException(); }) << "OutOfBoundsException";
    QTest::newRow("a standard one")
        << F([] { throw std::runtime_error("disk full"); }) << "disk full";
    QTest::newRow("memory") << F([] { throw std::bad_alloc(); }) << "std::bad_alloc";
    QTest::newRow("anything else") << F([] { throw 42; }) << "An unknown failure";
}

void TestReport::caughtReason()
{
    QFETCH(std::function<void()>, raise);
    QFETCH(QString, reason);
    try {
        raise();
    } catch (...) {
        // caughtReason is called inside the catch(...) block, so an exception is still being
        // handled while it runs.
        QCOMPARE(report::caughtReason(), reason);
        return;
    }
    QFAIL("nothing thrown");
}

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
