// The open dialog's two file types.
#include "model/PrintFileTypes.h"

#include <QtTest>

using namespace vp;

class TestPrintFileTypes : public QObject
{
    Q_OBJECT
  private slots:
    // Runs once before the first test, so every other slot can assume both types already exist;
    // releasedAndMadeAgain, declared last, also ends with the types re-created.
    void initTestCase() { PrintFileTypes::instantiateTypes(); }
    void plainText();
    void anyFile();
    void sameObjectEveryCall();
    void releasedAndMadeAgain();
};

void TestPrintFileTypes::plainText()
{
    const FileType& t = *PrintFileTypes::ftPlainText();
    QCOMPARE(t.Name, QString("text/plain"));
    QCOMPARE(t.Extensions, QString(".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;"
                                   ".m3;.mak;.text;.txt;\"\""));
    // The length pins the whole string: the 17 extensions with their separators take 82
    // characters, and the closing two quote characters make 84.
    QCOMPARE(t.Extensions.size(), 84);
    QCOMPARE(t.MacType, QString("TEXT"));
    QCOMPARE(t.MacCreator, QString("????"));
    QVERIFY(t.MimeType.isEmpty());
    QVERIFY(t.Imported);
    QCOMPARE(t.ConformsTo, QString("public.data, public.content"));
    QCOMPARE(t.UTI, QString("public.text"));
    // Only the 17 named extensions are counted, so the closing quoted entry adds no element to the
    // list.
    QCOMPARE(t.extensionList().size(), 17);
    // The filter is the type name followed by each extension prefixed with an asterisk, separated
    // by single spaces, inside parentheses.
    QCOMPARE(t.dialogFilter(),
             QString("text/plain (*.asc *.ascii *.bas *.c *.class *.cp *.cpp *.h *.hp *.hpp *.i3 "
                     "*.java *.m2 *.m3 *.mak *.text *.txt)"));
    QVERIFY(PrintFileTypes::isRegistered(PrintFileTypes::ftPlainText()));
}

void TestPrintFileTypes::anyFile()
{
    const FileType& t = *PrintFileTypes::ftAnyFile();
    QCOMPARE(t.Name, QString("special/any"));
    QVERIFY(t.Extensions.isEmpty());
    QCOMPARE(t.MacType, QString("????"));
    QCOMPARE(t.MacCreator, QString("????"));
    QVERIFY(t.MimeType.isEmpty());
    QVERIFY(t.Imported);
    QVERIFY(t.ConformsTo.isEmpty());
    QVERIFY(t.UTI.isEmpty());
    QVERIFY(t.dialogFilter().isEmpty()); // every file is listed
    QVERIFY(PrintFileTypes::isRegistered(PrintFileTypes::ftAnyFile()));
}

void TestPrintFileTypes::sameObjectEveryCall()
{
    // Compares the returned references themselves, so each accessor must hand back the one
    // registered object rather than a fresh copy.
    QCOMPARE(PrintFileTypes::ftPlainText(), PrintFileTypes::ftPlainText());
    QCOMPARE(PrintFileTypes::ftAnyFile(), PrintFileTypes::ftAnyFile());
    QVERIFY(PrintFileTypes::ftAnyFile() != PrintFileTypes::ftPlainText());
}

void TestPrintFileTypes::releasedAndMadeAgain()
{
    const Ref<FileType> plain = PrintFileTypes::ftPlainText();
    const Ref<FileType> any = PrintFileTypes::ftAnyFile();
    // Clears the registry; afterwards both accessors yield a null reference.
    PrintFileTypes::releaseTypes();
    QVERIFY(!PrintFileTypes::ftPlainText());
    QVERIFY(!PrintFileTypes::ftAnyFile());
    // Registration follows the object: a reference taken before release is not reported as
    // registered.
    QVERIFY(!PrintFileTypes::isRegistered(plain));
    QVERIFY(!PrintFileTypes::isRegistered(any));
    // What a caller holds is still whole.
    QCOMPARE(plain->Name, QString("text/plain"));
    QCOMPARE(any->Name, QString("special/any"));
    // A second release on an already empty registry must pass without harm.
    PrintFileTypes::releaseTypes();
    QVERIFY(!PrintFileTypes::ftPlainText());

    PrintFileTypes::instantiateTypes();
    // Instantiating again builds a new object, so it differs from the one still held in plain.
    QVERIFY(PrintFileTypes::ftPlainText() && PrintFileTypes::ftPlainText() != plain);
    QVERIFY(PrintFileTypes::isRegistered(PrintFileTypes::ftPlainText()));
    QVERIFY(PrintFileTypes::isRegistered(PrintFileTypes::ftAnyFile()));
    // The old object stays unregistered even though a type of the same name is now registered
    // again.
    QVERIFY(!PrintFileTypes::isRegistered(plain));
}

QTEST_GUILESS_MAIN(TestPrintFileTypes)
#include "tst_printfiletypes.moc"
