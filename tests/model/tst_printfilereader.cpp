// The print-file reader on byte buffers: cross-section and profile files, descriptions, line
// ends, and the malformed files that must fail as a whole.
#include "model/PrintFileReader.h"
#include "platform/testing/FakePlatform.h"
#include "tests/support/PrintFileSamples.h"

#include <QtTest>

#include <random>

using namespace vp;

namespace {
// Descriptions end each of their lines with this single CR (code 13), never LF; lineEnds checks
// that no '\n' is left in one.
const QString CR = QString(QChar(13));

// A state as the window has it after its Open event.
LoadedDesign openedState()
{
    LoadedDesign s;
    s.profile_Pos_Ht_Dpth.makeNew();
    s.profileHoldBow.makeNew();
    s.profileHoldStern.makeNew();
    s.crossSecOrProfile = -1;
    return s;
}

// Gathers one point of a three-column array into a list, so a failed QCOMPARE prints all three
// values at once.
QList<double> row(Dou3Array& a, int i)
{
    return {a.get1(i), a.get2(i), a.get3(i)};
}
// The two-column form, used for cross-section points (across, up).
QList<double> row(Dou2Array& a, int i)
{
    return {a.get1(i), a.get2(i)};
}
} // namespace

// Each *_data slot fills a table that QtTest runs the slot of the same name over, one row at a
// time, through QFETCH.
class TestPrintFileReader : public QObject
{
    Q_OBJECT
  private slots:
    void crossSectionDescription_data();
    void crossSectionDescription();
    void crossSectionPoints();
    void crossSectionSkin();
    void skinLineMustMatchWhole();
    void positionsTruncateAndDescriptionKeepsLines();
    void lineEnds_data();
    void lineEnds();
    void lines_data();
    void lines();
    void encodings();
    void shownLine_data();
    void shownLine();
    void quoted_data();
    void quoted();
    void hiddenCharactersStayAsRead();
    void longLinesAreShownCut_data();
    void longLinesAreShownCut();
    void profileBowAndStern();
    void profileOneKindShifted_data();
    void profileOneKindShifted();
    void profileFieldsAndEmptyFields();
    void profileUnknownKind_data();
    void profileUnknownKind();
    void profileZeroCount();
    void tags_data();
    void tags();
    void malformed_data();
    void malformed();
    void numbers_data();
    void numbers();
    void mutatedFilesNeverCrash();
};

// Each row gives the station positions, the skin thickness and the interval as written, and the
// whole description expected. A thickness that reads as 0 gives "No Skin Specified"; any other is
// shown as written. An interval that fits in an Integer is truncated toward zero (12.5 gives "12
// cm"); one that does not is shown as written.
void TestPrintFileReader::crossSectionDescription_data()
{
    QTest::addColumn<QStringList>("positions");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("expected");
    // The first three description lines are shared by every row: the kind, the boat's name and the
    // creation line.
    const QString head = "CROSS_SECTION" + CR + "Boat Name: Test Boat" + CR +
                         "File Creation Date/Time: 2026-03-01 10:00" + CR;
    // A single station gives "Single Cross-Section" and one "Position:" line before the scale, and
    // no interval line.
    QTest::newRow("one station") << QStringList{"250"} << "0"
                                 << "50"
                                 << head + "No Skin Specified" + CR + "Single Cross-Section" + CR +
                                        "Position: 250" + CR + "Scale: 1:10" + CR;
    // For more than one station the order is: count, scale, interval, then all positions joined by
    // ", ".
    QTest::newRow("three stations")
        << QStringList{"100", "150", "200"} << "3"
        << "50"
        << head + "Skin Thickness: 3mm" + CR + "Multiple Cross-Sections: 3" + CR + "Scale: 1:10" +
               CR + "Interval: 50 cm" + CR + "Positions: 100, 150, 200" + CR;
    // Five positions are still listed whole.
    QTest::newRow("five stations list all")
        << QStringList{"0", "50", "100", "150", "200"} << "0.8"
        << "12.5"
        << head + "No Skin Specified" + CR + "Multiple Cross-Sections: 5" + CR + "Scale: 1:10" +
               CR + "Interval: 12 cm" + CR + "Positions: 0, 50, 100, 150, 200" + CR;
    // From six stations on, the list is cut to the first four, " ..." and the last one: 0, 50,
    // 100, 150 ...250.
    QTest::newRow("six stations") << QStringList{"0", "50", "100", "150", "200", "250"} << "2.5"
                                  << "50"
                                  << head + "Skin Thickness: 2.5mm" + CR +
                                         "Multiple Cross-Sections: 6" + CR + "Scale: 1:10" + CR +
                                         "Interval: 50 cm" + CR +
                                         "Positions: 0, 50, 100, 150 ...250" + CR;
    // Values shown only in the description that are no Integer load, shown as they stand.
    QTest::newRow("thickness and interval beyond Integer")
        << QStringList{"0", "50"} << "9e99"
        << "1e999"
        << head + "Skin Thickness: 9e99mm" + CR + "Multiple Cross-Sections: 2" + CR +
               "Scale: 1:10" + CR + "Interval: 1e999 cm" + CR + "Positions: 0, 50" + CR;
    // -2147483649 is one below the Integer minimum, so it is shown as written rather than
    // truncated.
    QTest::newRow("negative thickness beyond Integer, interval below it")
        << QStringList{"0", "50"} << "-3e10"
        << "-2147483649"
        << head + "Skin Thickness: -3e10mm" + CR + "Multiple Cross-Sections: 2" + CR +
               "Scale: 1:10" + CR + "Interval: -2147483649 cm" + CR + "Positions: 0, 50" + CR;
    // Text that is no number reads as 0. "thin" therefore gives no skin, and "-" gives "Interval:
    // 0 cm".
    QTest::newRow("no number reads as 0")
        << QStringList{"0", "50"} << "thin"
        << "-"
        << head + "No Skin Specified" + CR + "Multiple Cross-Sections: 2" + CR + "Scale: 1:10" +
               CR + "Interval: 0 cm" + CR + "Positions: 0, 50" + CR;
    // -2147483648.9 truncates toward zero to -2147483648, the Integer minimum, so it still fits
    // and is shown truncated. The thickness is non-zero, so it stays as written.
    QTest::newRow("Integer limits truncate")
        << QStringList{"0", "50"} << "2147483647.9"
        << "-2147483648.9"
        << head + "Skin Thickness: 2147483647.9mm" + CR + "Multiple Cross-Sections: 2" + CR +
               "Scale: 1:10" + CR + "Interval: -2147483648 cm" + CR + "Positions: 0, 50" + CR;
}

// Besides the description, checks that a cross-section file sets crossSecOrProfile to 0, sizes the
// station count and the positions to the stations given, and shows no box.
void TestPrintFileReader::crossSectionDescription()
{
    QFETCH(QStringList, positions);
    QFETCH(QString, thickness);
    QFETCH(QString, interval);
    QFETCH(QString, expected);
    // The fake platform records in events what the reader asks of it. An empty list means no box
    // was shown.
    FakePlatform fake;
    samples::CrossSection file;
    file.positions = positions;
    file.thickness = thickness;
    file.interval = interval;
    LoadedDesign s = openedState();
    const PrintFileRead r = readPrintFile(file.bytes(), s);
    QCOMPARE(r.kind, PrintFileKind::CrossSection);
    QCOMPARE(r.description, expected);
    QCOMPARE(s.crossSecOrProfile, 0);
    QCOMPARE(s.numberXSEC, positions.size());
    QCOMPARE(s.xSecPosition.count(), positions.size());
    QVERIFY(fake.events.isEmpty());
}

// The sample writes station i with hull points (0, -100-i) and (200, 50), and deck points (0,
// 150+i) and (200+i, 50). The loop checks each of them against its own index.
void TestPrintFileReader::crossSectionPoints()
{
    FakePlatform fake;
    samples::CrossSection file;
    file.positions = {"100", "150", "200"};
    LoadedDesign s = openedState();
    s.profile_Pos_Ht_Dpth->myRedim(4); // a cross-section file empties the working profile
    s.profileHoldBow->myRedim(2);      // and leaves the holders alone
    readPrintFile(file.bytes(), s);
    // uBound -1 is an empty array: the four points put in above are gone.
    QCOMPARE(s.profile_Pos_Ht_Dpth->uBound(), -1);
    QCOMPARE(s.profileHoldBow->uBound(), 2);
    // The positions are read as Integers in file order.
    QCOMPARE(s.xSecPosition, (Array<int>{100, 150, 200}));
    QCOMPARE(s.xSecHullShell.count(), 3);
    QCOMPARE(s.xSecDeckShell.count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(row(*s.xSecHullShell(i), 0), (QList<double>{0, -100.0 - i}));
        QCOMPARE(row(*s.xSecHullShell(i), 1), (QList<double>{200, 50}));
        QCOMPARE(row(*s.xSecDeckShell(i), 0), (QList<double>{0, 150.0 + i}));
        QCOMPARE(row(*s.xSecDeckShell(i), 1), (QList<double>{200.0 + i, 50}));
        // Each station's hull and deck arrays are distinct objects, not one array shared.
        QVERIFY(s.xSecHullShell(i) != s.xSecDeckShell(i));
    }
    // The sample's default skin line is not "SKIN YES", so no skin is read and the skin lists stay
    // empty.
    QVERIFY(!s.fSkin);
    QCOMPARE(s.xSecHullSkin.count(), 0);
}

// With skinFields the sample writes four fields per point. Under "SKIN YES" the first two are the
// shell point and the last two the skin point: station 1 has deck shell (201, 50) and deck skin
// (204, 47).
void TestPrintFileReader::crossSectionSkin()
{
    FakePlatform fake;
    samples::CrossSection file;
    file.positions = {"100", "150"};
    file.skinLine = "SKIN YES";
    file.skinFields = true;
    LoadedDesign s = openedState();
    readPrintFile(file.bytes(), s);
    QVERIFY(s.fSkin);
    QCOMPARE(s.xSecHullSkin.count(), 2);
    QCOMPARE(s.xSecDeckSkin.count(), 2);
    QCOMPARE(row(*s.xSecHullSkin(1), 0), (QList<double>{3, -104}));
    QCOMPARE(row(*s.xSecDeckSkin(1), 1), (QList<double>{204, 47}));
    QCOMPARE(row(*s.xSecDeckShell(1), 1), (QList<double>{201, 50}));

    // A later file without skin keeps the earlier skin lists and reads two fields of four.
    samples::CrossSection plain;
    plain.positions = {"10", "20", "30"};
    plain.skinFields = true;
    // Kept to check below that the later read leaves the very same skin array object in place.
    const auto earlierSkin = s.xSecHullSkin(0);
    readPrintFile(plain.bytes(), s);
    QVERIFY(!s.fSkin);
    QCOMPARE(s.xSecHullShell.count(), 3);
    QCOMPARE(s.xSecHullSkin.count(), 2);
    QCOMPARE(s.xSecHullSkin(0), earlierSkin);
    // Only the first two of the four fields are read: station 2's first hull point is (0, -102).
    QCOMPARE(row(*s.xSecHullShell(2), 0), (QList<double>{0, -102}));
}

// The skin line must equal "SKIN YES" exactly. A trailing blank, other letter case or the first
// word alone all leave fSkin false, even though the points still carry four fields.
void TestPrintFileReader::skinLineMustMatchWhole()
{
    FakePlatform fake;
    for (const QString line : {"SKIN YES ", "skin yes", "SKIN"}) {
        samples::CrossSection file;
        file.skinLine = line;
        file.skinFields = true;
        LoadedDesign s = openedState();
        readPrintFile(file.bytes(), s);
        QVERIFY2(!s.fSkin, qPrintable(line));
        QCOMPARE(s.xSecHullSkin.count(), 0);
    }
}

// A position is truncated toward zero (-12.7 gives -12, 12.7 gives 12), and blanks around a number
// are accepted. The description still shows each position text as written, blanks included.
void TestPrintFileReader::positionsTruncateAndDescriptionKeepsLines()
{
    FakePlatform fake;
    samples::CrossSection file;
    file.positions = {"-12.7", "12.7", " 40 "};
    LoadedDesign s = openedState();
    const PrintFileRead r = readPrintFile(file.bytes(), s);
    QCOMPARE(s.xSecPosition, (Array<int>{-12, 12, 40}));
    QVERIFY(r.description.endsWith("Positions: -12.7, 12.7,  40 " + CR));
}

// LF, CRLF and a lone CR must all be taken as line ends.
void TestPrintFileReader::lineEnds_data()
{
    QTest::addColumn<QString>("lineEnd");
    QTest::newRow("LF") << "\n";
    QTest::newRow("CRLF") << "\r\n";
    QTest::newRow("CR") << "\r";
}

// Both file kinds must read the same whatever the line end. The description still ends its lines
// with CR only.
void TestPrintFileReader::lineEnds()
{
    QFETCH(QString, lineEnd);
    FakePlatform fake;
    samples::CrossSection file;
    file.positions = {"100", "150"};
    file.skinLine = "SKIN YES";
    file.skinFields = true;
    file.lineEnd = lineEnd;
    LoadedDesign s = openedState();
    const PrintFileRead r = readPrintFile(file.bytes(), s);
    QVERIFY(s.fSkin);
    QCOMPARE(s.sKayakName, QString("Test Boat"));
    QVERIFY(!r.description.contains('\n'));
    QCOMPARE(row(*s.xSecDeckSkin(1), 1), (QList<double>{204, 47}));

    // samples::profile ends its lines with "\n", so replacing that switches the whole file to the
    // row's line end.
    QByteArray profile = samples::profile("Bow & Stern", {"0\t1\t2"}, {"5\t6\t7"});
    profile.replace("\n", lineEnd.toLatin1());
    LoadedDesign p = openedState();
    readPrintFile(profile, p);
    QCOMPARE(p.crossSecOrProfile, 3);
    // The stern's first point (5, 6, 7) becomes (0, 60, 70). Its position is shifted by its own
    // truncated value 5, and the values are scaled by 10.
    QCOMPARE(row(*p.profileHoldStern, 0), (QList<double>{0, 60, 70}));
}

// The lines as the reader hands them over, and their count before any is read.
void TestPrintFileReader::lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("none") << QByteArray() << QStringList{};
    QTest::newRow("one, no line end") << QByteArray("a") << QStringList{"a"};
    QTest::newRow("one empty") << QByteArray("\n") << QStringList{""};
    QTest::newRow("mixed ends") << QByteArray("a\r\nb\rc\n\nd")
                                << QStringList{"a", "b", "c", "", "d"};
    // "\r\r\n" is a lone CR and then a CRLF, so two empty lines, not three.
    QTest::newRow("CR then CRLF") << QByteArray("\r\r\n") << QStringList{"", ""};
    // "\n\r" is two line ends, not one pair taken the other way round.
    QTest::newRow("LF then CR") << QByteArray("\n\r") << QStringList{"", ""};
    // A file holding nothing but the mark has no lines at all.
    QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << QStringList{};
    // Only the file's own mark is dropped; one starting a later line is a character of it.
    QTest::newRow("byte-order marks")
        << QByteArray("\xEF\xBB\xBFx\n\xEF\xBB\xBFy\xC3\xA9")
        << QStringList{"x", QString(QChar(0xFEFF)) + "y" + QChar(0xE9)};
    // One byte that is not UTF-8 makes the whole file Latin-1, mark and all.
    QTest::newRow("Latin-1") << QByteArray("\xEF\xBB\xBFx\n\xE9\r\n")
                             << QStringList{QString(QChar(0xEF)) + QChar(0xBB) + QChar(0xBF) + "x",
                                            QString(QChar(0xE9))};
}

// Before any read, lineCount and linesLeft both equal the number of lines. Each read or skip
// lowers linesLeft by one and raises the 1-based lineNumber by one.
void TestPrintFileReader::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    PrintFileLines in(bytes);
    QCOMPARE(in.lineCount(), expected.size());
    QStringList read;
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(in.linesLeft(), expected.size() - i);
        // Passing over a line counts it as read.
        if (i == 1) {
            in.skipLine();
            read << expected.at(i);
        } else {
            read << in.readLine();
        }
        QCOMPARE(in.lineNumber(), i + 1);
    }
    QCOMPARE(read, expected);
    QCOMPARE(in.linesLeft(), 0);
    const QString missing = QString("Line %1: missing, the file ends after line %2")
                                .arg(expected.size() + 1)
                                .arg(expected.size());
    // Reading past the end and skipping past the end must throw the same IOException with the same
    // message.
    for (const bool skip : {false, true}) {
        try {
            skip ? in.skipLine() : void(in.readLine());
            QFAIL("a line past the last");
        } catch (const IOException& e) {
            QCOMPARE(e.message(), missing);
        }
    }
}

// The name holds an accented letter and markup-like text, which must come back unchanged both from
// UTF-8 with a mark and from Latin-1.
void TestPrintFileReader::encodings()
{
    FakePlatform fake;
    samples::CrossSection file;
    file.name = QString::fromUtf8("Ren\u00e9e <b>1</b>");
    LoadedDesign s = openedState();
    // The mark is put before the bytes the sample makes, so it is the file's own leading mark and
    // is dropped.
    readPrintFile("\xEF\xBB\xBF" + file.bytes(), s); // UTF-8 with a byte-order mark
    QCOMPARE(s.sKayakName, file.name);

    QByteArray latin1 = file.bytes();
    // The two-byte UTF-8 form of the accented letter becomes the single byte 0xE9, which is not
    // UTF-8, so the whole file decodes as Latin-1. The literal is split in two so that the hex
    // escape does not take in the following 'e'.
    latin1.replace(QString::fromUtf8("Ren\u00e9e").toUtf8(), QByteArray("Ren\xE9"
                                                                        "e"));
    LoadedDesign t = openedState();
    readPrintFile(latin1, t);
    QCOMPARE(t.sKayakName, file.name);
}

// A line of at most 200 UTF-16 units is shown whole. A longer one keeps its first 199 units and
// adds "…", 200 in all.
void TestPrintFileReader::shownLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    // U+2026, the single-character ellipsis that marks every cut.
    const QChar ellipsis(0x2026);
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("200 whole") << QString(200, 'a') << QString(200, 'a');
    QTest::newRow("201 cut") << QString(200, 'a') + "b" << QString(199, 'a') + ellipsis;
    // A line of 1 << 20 characters is cut to the same 200 as one of 201.
    QTest::newRow("1 MB cut") << QString(1 << 20, 'c') << QString(199, 'c') + ellipsis;
    // A character of two UTF-16 units across the cut is left out whole.
    const QString pair = QString::fromUtf8("\xF0\x9F\x9B\xB6");
    // The pair sits at units 198 and 199, so only one of its units would fit in 199. It is dropped
    // whole, and the result is 198 units plus "…".
    QTest::newRow("pair across the cut")
        << QString(198, 'a') + pair + "bb" << QString(198, 'a') + ellipsis;
    // Here the pair ends at unit 198 and fits within the 199 kept.
    QTest::newRow("pair before the cut")
        << QString(197, 'a') + pair + "bb" << QString(197, 'a') + pair + ellipsis;
}

void TestPrintFileReader::shownLine()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    // shownLine is the one rule used for long lines in the description and in messages.
    QCOMPARE(printfile::shownLine(line), shown);
}

// A message quotes a field as written, every character that would not show in its code, cut
// as a long line is cut, a visible code kept whole or left out.
void TestPrintFileReader::quoted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QChar ellipsis(0x2026);
    // The quotes are part of the result, and quotes inside the text are not escaped.
    QTest::newRow("plain") << "18.4"
                           << "\"18.4\"";
    QTest::newRow("empty") << QString() << "\"\"";
    QTest::newRow("blanks and quotes") << " a \"b\" "
                                       << "\" a \"b\" \"";
    QTest::newRow("NUL") << QString("1") + QChar(0) + "2"
                         << "\"1<U+0000>2\"";
    // The control character is shown as its code, four hex digits in upper case, so "18.4" cannot
    // be mistaken for what was read.
    QTest::newRow("code 18 inside 18.4") << QString("18") + QChar(18) + ".4"
                                         << "\"18<U+0012>.4\"";
    QTest::newRow("tab and escape") << QString("\t") + QChar(27) << "\"<U+0009><U+001B>\"";
    QTest::newRow("DEL") << QString("5") + QChar(127) << "\"5<U+007F>\"";
    QTest::newRow("C1 controls") << QString(QChar(0x80)) + QChar(0x85) + QChar(0x9F)
                                 << "\"<U+0080><U+0085><U+009F>\"";
    // A no-break space and a letter with an accent show as they are. Only characters that would
    // not show are turned into codes.
    QTest::newRow("no-break space and accent")
        << QString(QChar(0xA0)) + QChar(0xE9) << "\"" + QString(QChar(0xA0)) + QChar(0xE9) + "\"";
    QTest::newRow("zero width, direction override, byte-order mark")
        << QString("1") + QChar(0x200B) + QChar(0x202E) + QChar(0xFEFF)
        << "\"1<U+200B><U+202E><U+FEFF>\"";
    QTest::newRow("line and paragraph separators")
        << QString(QChar(0x2028)) + QChar(0x2029) << "\"<U+2028><U+2029>\"";
    const QString kayak = QString::fromUtf8("\xF0\x9F\x9B\xB6");
    QTest::newRow("a character of two units shows") << kayak << "\"" + kayak + "\"";
    // A format character outside the 16-bit range is coded with its full five hex digits.
    QTest::newRow("a format character of two units")
        << QString::fromUcs4(U"\U000E0001") << "\"<U+E0001>\"";
    // A high surrogate with no partner is coded on its own. The letter after it stays as it is.
    QTest::newRow("half a pair") << QString(QChar(0xD800)) + "x"
                                 << "\"<U+D800>x\"";
    QTest::newRow("200 whole") << QString(200, '7') << "\"" + QString(200, '7') + "\"";
    // The cut counts the characters inside the quotes: 201 become 199 and "…".
    QTest::newRow("201 cut") << QString(201, '7') << "\"" + QString(199, '7') + ellipsis + "\"";
    // 192 characters, a NUL and one more show as 201, so they are cut, and the NUL's code does
    // not fit whole before the "…".
    QTest::newRow("code across the cut") << QString(192, '7') + QChar(0) + "8"
                                         << "\"" + QString(192, '7') + ellipsis + "\"";
    // 191 characters and an 8-character code make 199, which just fits before the "…". The "89"
    // after them would bring the shown length to 201.
    QTest::newRow("code before the cut") << QString(191, '7') + QChar(0) + "89"
                                         << "\"" + QString(191, '7') + "<U+0000>" + ellipsis + "\"";
    // 30 codes would show as 240. 24 codes make 192; a 25th would make 200, past the 199, so 24
    // are kept.
    QTest::newRow("short text with many codes")
        << QString(30, QChar(1)) << "\"" + QString("<U+0001>").repeated(24) + ellipsis + "\"";
}

void TestPrintFileReader::quoted()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Compares the whole quoted form, the quotes included.
    QCOMPARE(printfile::quoted(text), expected);
}

// The boat's name, the date and the description keep every character as read: only the
// messages show a character that would not show in its code.
void TestPrintFileReader::hiddenCharactersStayAsRead()
{
    FakePlatform fake;
    // A NUL and a direction override in the name must reach sKayakName and the description
    // unchanged.
    const QString name = QString("Kay") + QChar(0) + "ak" + QChar(0x202E);
    const QString date = QString("2026") + QChar(18) + "-03-01";
    const QString scale = QString("1:") + QChar(127) + "10";
    samples::CrossSection file;
    file.name = name;
    file.date = date;
    file.scale = scale;
    file.positions = {"100", "150"};
    LoadedDesign s = openedState();
    const PrintFileRead r = readPrintFile(file.bytes(), s);
    QCOMPARE(s.sKayakName, name);
    QCOMPARE(s.sCreateDateTime, date);
    QVERIFY(r.description.contains("Boat Name: " + name + CR));
    QVERIFY(r.description.contains("File Creation Date/Time: " + date + CR));
    QVERIFY(r.description.contains("Scale: " + scale + CR));

    // The profile sample writes its length as the line "520", which the replace below turns into
    // text carrying a code 1 character.
    const QString length = QString("520") + QChar(1) + " cm";
    LoadedDesign p = openedState();
    const PrintFileRead pr = readPrintFile(
        samples::profile("Bow", {"1\t2\t3"}).replace("\n520\n", ("\n" + length + "\n").toUtf8()),
        p);
    QVERIFY(pr.description.contains("Profile Length: " + length + CR));
    // None of these characters makes the reader show a box.
    QVERIFY(fake.events.isEmpty());
}

// Every line of the file that the description shows is cut there when longer than 200
// characters; a line that is a number still reads whole.
void TestPrintFileReader::longLinesAreShownCut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("descriptionLine");
    // The last station's position, read from the whole line (none for a profile).
    QTest::addColumn<int>("lastPosition");
    // The shown form of any line longer than 200 characters that is made of 'x' only.
    const QString cut = QString(199, 'x') + QChar(0x2026);
    const QString longText(300, 'x');
    // Each row starts from a good two-station file and changes one field before the bytes are
    // made.
    auto file = [](const std::function<void(samples::CrossSection&)>& change) {
        samples::CrossSection f;
        f.positions = {"100", "150"};
        change(f);
        return f.bytes();
    };
    QTest::newRow("name") << file([&](auto& f) { f.name = longText; }) << "Boat Name: " + cut
                          << 150;
    QTest::newRow("date") << file([&](auto& f) { f.date = longText; })
                          << "File Creation Date/Time: " + cut << 150;
    // The value of 301 characters is cut like a line, and its unit is added after the cut.
    QTest::newRow("thickness") << file([&](auto& f) { f.thickness = "2" + longText; })
                               << "Skin Thickness: 2" + cut.mid(1) + "mm" << 150;
    // The leading 1e999 lies beyond Integer, so the interval is shown as written and then cut,
    // with " cm" after it.
    QTest::newRow("interval") << file([&](auto& f) { f.interval = "1e999" + longText; })
                              << "Interval: 1e999" + cut.mid(5) + " cm" << 150;
    QTest::newRow("scale") << file([&](auto& f) { f.scale = longText; }) << "Scale: " + cut << 150;
    const QString blanks(300, ' ');
    // The shown line is cut inside the blanks, but the position is read from the whole line and
    // still gives 250.
    QTest::newRow("one position") << file([&](auto& f) { f.positions = {blanks + "250"}; })
                                  << "Position: " + QString(199, ' ') + QChar(0x2026) << 250;
    // With seven positions only the last is shown after " ..."; its text alone is cut, not the
    // whole line.
    QTest::newRow("positions") << file([&](auto& f) {
        f.positions = {"1", "2", "3", "4", "5", "6", blanks + "7"};
    }) << "Positions: 1, 2, 3, 4 ..." + QString(199, ' ') + QChar(0x2026)
                               << 7;
    // -1 tells the test slot to skip the station check, since a profile file has no stations.
    QTest::newRow("profile name")
        << samples::profile("Bow", {"1\t2\t3"}).replace("Test Boat", longText.toLatin1())
        << "Boat Name: " + cut << -1;
}

// Beyond the row's expected line, every line of the description must stay within 230 characters:
// its label, 200 shown characters and a unit.
void TestPrintFileReader::longLinesAreShownCut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, descriptionLine);
    QFETCH(int, lastPosition);
    FakePlatform fake;
    LoadedDesign s = openedState();
    const PrintFileRead r = readPrintFile(bytes, s);
    QVERIFY2(r.description.split(CR).contains(descriptionLine), qPrintable(r.description));
    for (const QString& line : r.description.split(CR))
        QVERIFY(line.size() <= 230);
    // Name and date are kept as shown, for the sheets.
    const QString name = r.description.split(CR).at(1).mid(QString("Boat Name: ").size());
    QCOMPARE(s.sKayakName, name);
    QVERIFY(s.sCreateDateTime.size() <= 200);
    // The last station's position must come from the whole line, not from the cut one.
    if (lastPosition >= 0) QCOMPARE(s.xSecPosition(s.xSecPosition.uBound()), lastPosition);
}

void TestPrintFileReader::profileBowAndStern()
{
    FakePlatform fake;
    LoadedDesign s = openedState();
    // Stations, a station count and the skin flag are set first, to show which of them a profile
    // read clears and which it leaves.
    s.xSecPosition = {1, 2};
    s.xSecHullShell.redim(1);
    s.numberXSEC = 2;
    s.fSkin = true;
    const PrintFileRead r =
        readPrintFile(samples::profile("Bow & Stern", {"0\t40\t-10", "50.5\t30\t-12"},
                                       {"90.5\t30\t-12", "140\t45\t-9"}),
                      s);
    QCOMPARE(r.kind, PrintFileKind::Profile);
    // A profile description uses "File Created:" and shows "Bow & Stern" as "Bow and Stern".
    QCOMPARE(r.description, "PROFILE" + CR + "Boat Name: Test Boat" + CR +
                                "File Created: 2026-03-01 11:00" + CR + "Profile Length: 520" + CR +
                                "Profile: Bow and Stern" + CR);
    // 3 is Bow & Stern; profileOneKindShifted shows 1 for Bow and 2 for Stern.
    QCOMPARE(s.crossSecOrProfile, 3);
    QCOMPARE(s.sCreateDateTime, QString("2026-03-01 11:00"));
    QCOMPARE(s.profileHoldBow->uBound(), 1);
    // Heights and depths are multiplied by 10: 40 gives 400 and -10 gives -100. The bow's
    // positions are multiplied by 10 too: 50.5 gives 505.
    QCOMPARE(row(*s.profileHoldBow, 0), (QList<double>{0, 400, -100}));
    QCOMPARE(row(*s.profileHoldBow, 1), (QList<double>{505, 300, -120}));
    // 90 is the stern's first position, 90.5, truncated toward zero.
    QCOMPARE(s.leftmostProfilePoint, 90);
    // Stern positions are (p - 90) * 10: 90.5 gives 5 and 140 gives 500.
    QCOMPARE(row(*s.profileHoldStern, 0), (QList<double>{5, 300, -120}));
    QCOMPARE(row(*s.profileHoldStern, 1), (QList<double>{500, 450, -90}));
    // The working profile is sized but not written: the preview copies a holder into it.
    QCOMPARE(s.profile_Pos_Ht_Dpth->uBound(), 1);
    QCOMPARE(row(*s.profile_Pos_Ht_Dpth, 1), (QList<double>{0, 0, 0}));
    // Station arrays emptied; station count and skin flag left as they were.
    QCOMPARE(s.xSecPosition.count(), 0);
    QCOMPARE(s.xSecHullShell.count(), 0);
    QCOMPARE(s.numberXSEC, 2);
    // A profile read empties the station arrays but does not touch numberXSEC or fSkin.
    QVERIFY(s.fSkin);
}

void TestPrintFileReader::profileOneKindShifted_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expectedKind");
    QTest::newRow("Bow") << "Bow" << 1;
    QTest::newRow("Stern") << "Stern" << 2;
}

void TestPrintFileReader::profileOneKindShifted()
{
    QFETCH(QString, kind);
    QFETCH(int, expectedKind);
    FakePlatform fake;
    LoadedDesign s = openedState();
    // A point is put into the bow holder first, to show that a one-kind file only resizes the
    // holder and never writes into it.
    s.profileHoldBow->myRedim(0);
    s.profileHoldBow->set(0, 7, 8, 9);
    const PrintFileRead r =
        readPrintFile(samples::profile(kind, {"-3.5\t20\t-4", "10\t22.25\t-6", "30\t24\t-1"}), s);
    QCOMPARE(s.crossSecOrProfile, expectedKind);
    QVERIFY(r.description.endsWith("Profile: " + kind + CR));
    QCOMPARE(s.leftmostProfilePoint, -3);
    QCOMPARE(row(*s.profile_Pos_Ht_Dpth, 0), (QList<double>{-5, 200, -40}));
    // Heights and depths are only scaled: 22.25 gives 222.5.
    QCOMPARE(row(*s.profile_Pos_Ht_Dpth, 1), (QList<double>{130, 222.5, -60}));
    QCOMPARE(row(*s.profile_Pos_Ht_Dpth, 2), (QList<double>{330, 240, -10}));
    // The holders are sized to the count and keep what the resize left.
    QCOMPARE(s.profileHoldBow->uBound(), 2);
    QCOMPARE(row(*s.profileHoldBow, 0), (QList<double>{7, 8, 9}));
    QCOMPARE(s.profileHoldStern->uBound(), 2);
}

// Fields after the third are ignored, even text. An empty field reads as 0. 100000 trailing tabs
// are accepted.
void TestPrintFileReader::profileFieldsAndEmptyFields()
{
    FakePlatform fake;
    LoadedDesign s = openedState();
    readPrintFile(
        samples::profile("Bow", {"1\t2\t3\t99\tx", "4\t\t6", "7\t8\t9" + QString(100000, '\t')}),
        s);
    // The shift here is the first position, 1: positions 1, 4 and 7 become 0, 30 and 60.
    QCOMPARE(row(*s.profile_Pos_Ht_Dpth, 0), (QList<double>{0, 20, 30}));
    QCOMPARE(row(*s.profile_Pos_Ht_Dpth, 1), (QList<double>{30, 0, 60}));
    QCOMPARE(row(*s.profile_Pos_Ht_Dpth, 2), (QList<double>{60, 80, 90}));
}

// A kind the reader does not know is said in the box with its line, quoted as read: the kind
// is the whole line, so a blank or a tab at its end, or another letter case, is not a kind.
void TestPrintFileReader::profileUnknownKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("box");
    const QString problem = "Problem reading file in winMain.OpenFileStoreContents\n";
    QTest::newRow("a blank at the end")
        << "Bow " << problem + "Line 9: \"Bow \" is not \"Bow & Stern\", \"Bow\" or \"Stern\".";
    QTest::newRow("a tab at the end")
        << "Stern\t"
        << problem + "Line 9: \"Stern<U+0009>\" is not \"Bow & Stern\", \"Bow\" or \"Stern\".";
    QTest::newRow("a NUL at the end")
        << QString("Bow") + QChar(0)
        << problem + "Line 9: \"Bow<U+0000>\" is not \"Bow & Stern\", \"Bow\" or \"Stern\".";
    QTest::newRow("a blank in front")
        << " Stern" << problem + "Line 9: \" Stern\" is not \"Bow & Stern\", \"Bow\" or \"Stern\".";
    QTest::newRow("words for the sign")
        << "Bow and Stern"
        << problem + "Line 9: \"Bow and Stern\" is not \"Bow & Stern\", \"Bow\" or \"Stern\".";
    QTest::newRow("lower case")
        << "bow" << problem + "Line 9: \"bow\" is not \"Bow & Stern\", \"Bow\" or \"Stern\".";
    QTest::newRow("empty") << ""
                           << problem +
                                  "Line 9: \"\" is not \"Bow & Stern\", \"Bow\" or \"Stern\".";
    QTest::newRow("percent signs")
        << "%1 %2" << problem + "Line 9: \"%1 %2\" is not \"Bow & Stern\", \"Bow\" or \"Stern\".";
    // 250 characters: the first 199 and "…" are shown.
    QTest::newRow("a very long line")
        << QString(250, 'W')
        << problem + "Line 9: \"" + QString(199, 'W') + QChar(0x2026) +
               "\" is not \"Bow & Stern\", \"Bow\" or \"Stern\".";
}

void TestPrintFileReader::profileUnknownKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, box);
    FakePlatform fake;
    LoadedDesign s = openedState();
    // An unknown kind is not an exception: the box is shown and the rest of the file is still
    // read.
    const PrintFileRead r = readPrintFile(samples::profile(kind, {"2\t3\t4"}), s);
    // Exactly one box, with the text expected.
    QCOMPARE(fake.events, QStringList{"box: " + box});
    // The kind stays at the -1 set by openedState.
    QCOMPARE(s.crossSecOrProfile, -1);
    // The description shows an empty "Profile:" line for a kind it does not know.
    QVERIFY(r.description.endsWith("Profile Length: 520" + CR + "Profile: " + CR));
    // The point is read as for a one-kind file: (2-2)*10 = 0, then 30 and 40.
    QCOMPARE(row(*s.profile_Pos_Ht_Dpth, 0), (QList<double>{0, 30, 40}));
}

void TestPrintFileReader::profileZeroCount()
{
    FakePlatform fake;
    LoadedDesign s = openedState();
    // Both arrays are sized to four points first, to show that a count of zero empties them and
    // does not leave them as they were.
    s.profileHoldBow->myRedim(3);
    s.profile_Pos_Ht_Dpth->myRedim(3);
    // 11 lines: the line between the two (empty) profiles is still read.
    QByteArray bytes = samples::profile("Bow & Stern", {}, {});
    QCOMPARE(bytes.count('\n'), 11);
    readPrintFile(bytes, s);
    QCOMPARE(s.crossSecOrProfile, 3);
    // A count of zero sizes each array to uBound -1.
    QCOMPARE(s.profileHoldBow->uBound(), -1);
    QCOMPARE(s.profileHoldStern->uBound(), -1);
    QCOMPARE(s.profile_Pos_Ht_Dpth->uBound(), -1);
    bytes.chop(1);
    bytes.chop(bytes.size() - bytes.lastIndexOf('\n'));
    LoadedDesign t = openedState();
    QVERIFY_THROWS_EXCEPTION(IOException, readPrintFile(bytes, t));
}

// A file's kind comes from its first line: it must start with "xsVSPF" or "pfVSPF", case-sensitive
// and with nothing before it. Text after the tag is allowed; five letters are too few.
void TestPrintFileReader::tags_data()
{
    QTest::addColumn<QByteArray>("line1");
    QTest::addColumn<int>("kind");
    QTest::newRow("xs with more") << QByteArray("xsVSPF and more")
                                  << int(PrintFileKind::CrossSection);
    QTest::newRow("pf") << QByteArray("pfVSPF") << int(PrintFileKind::Profile);
    QTest::newRow("five letters") << QByteArray("xsVSP") << int(PrintFileKind::Other);
    QTest::newRow("empty") << QByteArray("") << int(PrintFileKind::Other);
    QTest::newRow("lower case") << QByteArray("XSVSPF") << int(PrintFileKind::Other);
    QTest::newRow("blank first") << QByteArray(" xsVSPF") << int(PrintFileKind::Other);
}

void TestPrintFileReader::tags()
{
    QFETCH(QByteArray, line1);
    QFETCH(int, kind);
    // The tag line is followed by another line, so it is read as a complete first line.
    PrintFileLines lines(line1 + "\nmore\n");
    QCOMPARE(int(printFileKind(lines.readLine())), kind);
    LoadedDesign s = openedState();
    // A file that is not of either kind reads as Other and leaves the state as it was.
    if (kind == int(PrintFileKind::Other)) {
        QCOMPARE(readPrintFile(line1, s).kind, PrintFileKind::Other);
        QCOMPARE(s.crossSecOrProfile, -1);
    }
    // Empty bytes read as Other and throw nothing.
    QCOMPARE(readPrintFile(QByteArray(), s).kind, PrintFileKind::Other);
}

// Each malformed file, as a change of a good one: its exception type and the line it names.
void TestPrintFileReader::malformed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("message");

    samples::CrossSection good;
    good.positions = {"100", "150", "200"};
    const QByteArray xs = good.bytes();
    // Replaces one 1-based line of the file. Splitting on '\n' works because the samples end their
    // lines with LF.
    auto withLine = [](QByteArray b, int lineNumber, const QByteArray& text) {
        QList<QByteArray> lines = b.split('\n');
        lines[lineNumber - 1] = text;
        return lines.join('\n');
    };
    // Keeps only the first `lines` lines, to make a file that ends early.
    auto truncatedAfter = [](const QByteArray& b, int lines) {
        return b.split('\n').mid(0, lines).join('\n');
    };
    // Line 7 is the station count, 13 to 15 the positions, 19 the first hull count, 20 and 21
    // its points.
    QTest::newRow("xs ends in header") << truncatedAfter(xs, 5) << "IOException"
                                       << "Line 6: missing, the file ends after line 5";
    QTest::newRow("xs ends in points") << truncatedAfter(xs, 40) << "IOException"
                                       << "Line 41: missing, the file ends after line 40";
    QTest::newRow("xs station count text") << withLine(xs, 7, "three") << "InvalidArgumentException"
                                           << "Line 7: station count \"three\" is not a number";
    QTest::newRow("xs station count empty") << withLine(xs, 7, "") << "InvalidArgumentException"
                                            << "Line 7: station count \"\" is not a number";
    // A count quotes its line as written, and says what it took it as where that differs.
    QTest::newRow("xs station count zero") << withLine(xs, 7, "0") << "InvalidArgumentException"
                                           << "Line 7: station count \"0\" is below 1";
    QTest::newRow("xs station count below 1 truncated")
        << withLine(xs, 7, "0.9") << "InvalidArgumentException"
        << "Line 7: station count \"0.9\" (taken as 0) is below 1";
    QTest::newRow("xs station count with blanks")
        << withLine(xs, 7, " 0 ") << "InvalidArgumentException"
        << "Line 7: station count \" 0 \" (taken as 0) is below 1";
    QTest::newRow("xs station count negative")
        << withLine(xs, 7, "-2") << "InvalidArgumentException"
        << "Line 7: station count \"-2\" is below 1";
    QTest::newRow("xs station count huge")
        << withLine(xs, 7, "2000000000") << "InvalidArgumentException"
        << "Line 7: station count \"2000000000\" is more than the 41 lines left";
    // "5e1" reads as 50, more than 41, and the message says it was taken as 50.
    QTest::newRow("xs station count with exponent")
        << withLine(xs, 7, "5e1") << "InvalidArgumentException"
        << "Line 7: station count \"5e1\" (taken as 50) is more than the 41 lines left";
    // 2147483648 is one past the Integer maximum, so the range is checked before any truncation.
    QTest::newRow("xs station count one past Integer")
        << withLine(xs, 7, "2147483648") << "InvalidArgumentException"
        << "Line 7: station count \"2147483648\" is outside the Integer range";
    QTest::newRow("xs station count below Integer")
        << withLine(xs, 7, "-2147483649") << "InvalidArgumentException"
        << "Line 7: station count \"-2147483649\" is outside the Integer range";
    QTest::newRow("xs station count beyond Integer")
        << withLine(xs, 7, "1e12") << "InvalidArgumentException"
        << "Line 7: station count \"1e12\" is outside the Integer range";
    // Infinity is rejected as not finite before the range is checked.
    QTest::newRow("xs station count infinite")
        << withLine(xs, 7, "inf") << "InvalidArgumentException"
        << "Line 7: station count \"inf\" is not finite";
    // The line holds "3" and a NUL byte, so it is no number, and the NUL is shown as its code.
    QTest::newRow("xs station count with a NUL")
        << withLine(xs, 7, QByteArray("3\0", 2)) << "InvalidArgumentException"
        << "Line 7: station count \"3<U+0000>\" is not a number";
    QTest::newRow("xs station count with percent signs")
        << withLine(xs, 7, "%1%2") << "InvalidArgumentException"
        << "Line 7: station count \"%1%2\" is not a number";
    // A long value is quoted as the description shows a long line.
    QTest::newRow("xs station count long text")
        << withLine(xs, 7, QByteArray(300, 'x')) << "InvalidArgumentException"
        << "Line 7: station count \"" + QString(199, 'x') + QChar(0x2026) + "\" is not a number";
    QTest::newRow("xs station count long number")
        << withLine(xs, 7, QByteArray(250, '9')) << "InvalidArgumentException"
        << "Line 7: station count \"" + QString(199, '9') + QChar(0x2026) +
               "\" is outside the Integer range";
    QTest::newRow("xs position text") << withLine(xs, 14, "150cm") << "InvalidArgumentException"
                                      << "Line 14: position \"150cm\" is not a number";
    QTest::newRow("xs position nan") << withLine(xs, 14, "nan") << "InvalidArgumentException"
                                     << "Line 14: position \"nan\" is not finite";
    QTest::newRow("xs position with code 18")
        << withLine(xs, 14, "18\x12.4") << "InvalidArgumentException"
        << "Line 14: position \"18<U+0012>.4\" is not a number";
    QTest::newRow("xs position beyond Integer")
        << withLine(xs, 15, "99999999999999999999999") << "InvalidArgumentException"
        << "Line 15: position \"99999999999999999999999\" is outside the Integer range";
    // A point count of 0 is allowed; only counts below 0 fail.
    QTest::newRow("xs hull count negative") << withLine(xs, 19, "-1") << "InvalidArgumentException"
                                            << "Line 19: hull point count \"-1\" is below 0";
    // 48 - 19 = 29 lines are left after the first hull count.
    QTest::newRow("xs hull count huge")
        << withLine(xs, 19, "99999") << "InvalidArgumentException"
        << "Line 19: hull point count \"99999\" is more than the 29 lines left";
    QTest::newRow("xs hull count huge truncated")
        << withLine(xs, 19, "30.5") << "InvalidArgumentException"
        << "Line 19: hull point count \"30.5\" (taken as 30) is more than the 29 lines left";
    QTest::newRow("xs hull count beyond Integer")
        << withLine(xs, 19, "99999999999999999999999") << "InvalidArgumentException"
        << "Line 19: hull point count \"99999999999999999999999\" is outside the Integer range";
    // -1.5 truncates toward zero to -1, still below 0.
    QTest::newRow("xs deck count negative truncated")
        << withLine(xs, 24, "-1.5") << "InvalidArgumentException"
        << "Line 24: deck point count \"-1.5\" (taken as -1) is below 0";
    QTest::newRow("xs deck count huge")
        << withLine(xs, 24, "1e9") << "InvalidArgumentException"
        << "Line 24: deck point count \"1e9\" (taken as 1000000000) is more than the 24 lines "
           "left";
    QTest::newRow("xs deck count text") << withLine(xs, 35, "two") << "InvalidArgumentException"
                                        << "Line 35: deck point count \"two\" is not a number";
    // An empty line counts as one empty field, one short of the two needed.
    QTest::newRow("xs empty point line") << withLine(xs, 20, "") << "OutOfBoundsException"
                                         << "Line 20: point line has 1 field, needs 2";
    QTest::newRow("xs point text") << withLine(xs, 21, "200\tfifty") << "InvalidArgumentException"
                                   << "Line 21: point value \"fifty\" is not a number";
    // A value too large for a double is "too large to be read", not "not finite".
    QTest::newRow("xs point overflow")
        << withLine(xs, 21, "200\t1e999") << "InvalidArgumentException"
        << "Line 21: point value \"1e999\" is too large to be read";
    QTest::newRow("xs point overflow below")
        << withLine(xs, 21, "200\t-1e999") << "InvalidArgumentException"
        << "Line 21: point value \"-1e999\" is too large to be read";
    // A value too small for a double is "too small to be read", not read as 0.
    QTest::newRow("xs point underflow")
        << withLine(xs, 21, "200\t1e-999") << "InvalidArgumentException"
        << "Line 21: point value \"1e-999\" is too small to be read";
    // 1e400 fails as too large before any Integer range check.
    QTest::newRow("position overflow") << withLine(xs, 14, "1e400") << "InvalidArgumentException"
                                       << "Line 14: position \"1e400\" is too large to be read";
    QTest::newRow("xs point with a NUL") << withLine(xs, 21,
                                                     QByteArray("200\t5\0"
                                                                "0",
                                                                7))
                                         << "InvalidArgumentException"
                                         << "Line 21: point value \"5<U+0000>0\" is not a number";
    QTest::newRow("xs point with DEL") << withLine(xs, 25,
                                                   "\x7F"
                                                   "0\t150")
                                       << "InvalidArgumentException"
                                       << "Line 25: point value \"<U+007F>0\" is not a number";
    QTest::newRow("xs point with a zero-width space")
        << withLine(xs, 26,
                    "200\t5\xE2\x80\x8B"
                    "0")
        << "InvalidArgumentException"
        << "Line 26: point value \"5<U+200B>0\" is not a number";
    // A byte that is not UTF-8 makes the file Latin-1, where 0x9B is a control character.
    QTest::newRow("xs point with a C1 control in a Latin-1 file")
        << withLine(xs, 26,
                    "200\t5\x9B"
                    "0")
        << "InvalidArgumentException"
        << "Line 26: point value \"5<U+009B>0\" is not a number";
    // 195 fives and an 8-character code would make 203, so the code does not fit before the cut
    // and is left out whole.
    QTest::newRow("xs point long with a code at the cut")
        << withLine(xs, 26, "200\t" + QByteArray(195, '5') + "\x01" + "0")
        << "InvalidArgumentException"
        << "Line 26: point value \"" + QString(195, '5') + QChar(0x2026) + "\" is not a number";
    // A file cut inside a UTF-8 character is not UTF-8: it reads as Latin-1, so the stray
    // byte stays part of the last value instead of vanishing.
    QTest::newRow("xs ends inside a character")
        << xs.chopped(1) + "\xC3"
        << "InvalidArgumentException"
        << QStringLiteral("Line 48: point value \"50") + QChar(0xC3) +
               QStringLiteral("\" is not a number");

    samples::CrossSection skin = good;
    skin.skinLine = "SKIN YES";
    skin.skinFields = true;
    // With "SKIN YES" a point line needs four fields, and two are too few.
    QTest::newRow("xs skin point with two fields")
        << withLine(skin.bytes(), 20, "0\t-100") << "OutOfBoundsException"
        << "Line 20: point line has 2 fields, needs 4";
    QTest::newRow("xs skin point text")
        << withLine(skin.bytes(), 20, "0\t-100\t3\tx") << "InvalidArgumentException"
        << "Line 20: point value \"x\" is not a number";

    // Two bow points and two stern points make a file of 15 lines.
    const QByteArray pf =
        samples::profile("Bow & Stern", {"0\t1\t2", "3\t4\t5"}, {"6\t7\t8", "9\t10\t11"});
    // Line 6 is the length, 8 the count, 11 and 12 the bow, 13 the line between, 14 and 15 the
    // stern. The length is only shown, so it fails only by being missing.
    QTest::newRow("pf ends before the length") << truncatedAfter(pf, 5) << "IOException"
                                               << "Line 6: missing, the file ends after line 5";
    QTest::newRow("pf ends in stern") << truncatedAfter(pf, 14) << "IOException"
                                      << "Line 15: missing, the file ends after line 14";
    QTest::newRow("pf count text") << withLine(pf, 8, "two") << "InvalidArgumentException"
                                   << "Line 8: point count \"two\" is not a number";
    QTest::newRow("pf count negative") << withLine(pf, 8, "-1") << "InvalidArgumentException"
                                       << "Line 8: point count \"-1\" is below 0";
    QTest::newRow("pf count negative truncated")
        << withLine(pf, 8, "-1.5") << "InvalidArgumentException"
        << "Line 8: point count \"-1.5\" (taken as -1) is below 0";
    // 15 - 8 = 7 lines are left after the count.
    QTest::newRow("pf count huge")
        << withLine(pf, 8, "1000000") << "InvalidArgumentException"
        << "Line 8: point count \"1000000\" is more than the 7 lines left";
    // "+8.5" reads as 8, more than 7, so a leading plus sign is accepted.
    QTest::newRow("pf count huge truncated")
        << withLine(pf, 8, "+8.5") << "InvalidArgumentException"
        << "Line 8: point count \"+8.5\" (taken as 8) is more than the 7 lines left";
    QTest::newRow("pf count beyond Integer")
        << withLine(pf, 8, "2147483648") << "InvalidArgumentException"
        << "Line 8: point count \"2147483648\" is outside the Integer range";
    QTest::newRow("pf count with code 18") << withLine(pf, 8, "2\x12") << "InvalidArgumentException"
                                           << "Line 8: point count \"2<U+0012>\" is not a number";
    // Profile point lines need three fields, and an empty line has one.
    QTest::newRow("pf empty point line") << withLine(pf, 12, "") << "OutOfBoundsException"
                                         << "Line 12: point line has 1 field, needs 3";
    QTest::newRow("pf two fields") << withLine(pf, 14, "6\t7") << "OutOfBoundsException"
                                   << "Line 14: point line has 2 fields, needs 3";
    // A value of over a million characters is quoted cut, like any other long line.
    QTest::newRow("pf point long text")
        << withLine(pf, 15, "9\t" + QByteArray(1 << 20, '9') + "x\t11")
        << "InvalidArgumentException"
        << "Line 15: point value \"" + QString(199, '9') + QChar(0x2026) + "\" is not a number";
    // 250 blanks then "inf" parse to infinity; the quoted value is cut inside the blanks.
    QTest::newRow("pf point infinite long")
        << withLine(pf, 15, "9\t" + QByteArray(250, ' ') + "inf\t11") << "InvalidArgumentException"
        << "Line 15: point value \"" + QString(199, ' ') + QChar(0x2026) + "\" is not finite";
    QTest::newRow("pf point text") << withLine(pf, 15, "9\tten\t11") << "InvalidArgumentException"
                                   << "Line 15: point value \"ten\" is not a number";
    QTest::newRow("pf point with a NUL") << withLine(pf, 11,
                                                     QByteArray("0\t1\t\0"
                                                                "2",
                                                                6))
                                         << "InvalidArgumentException"
                                         << "Line 11: point value \"<U+0000>2\" is not a number";
    // 1.7e308 is a finite double, but multiplying it by 10 for millimetres would overflow.
    QTest::newRow("pf bow height too large for mm")
        << withLine(pf, 12, "3\t1.7e308\t5") << "InvalidArgumentException"
        << "Line 12: point value \"1.7e308\" is too large to be held in millimetres";
    QTest::newRow("pf bow position too large for mm")
        << withLine(pf, 11, "1e308\t1\t2") << "InvalidArgumentException"
        << "Line 11: point value \"1e308\" is too large to be held in millimetres";
    // Blanks around the value and an upper-case E are still read; the message quotes it blanks and
    // all.
    QTest::newRow("pf stern depth too large for mm")
        << withLine(pf, 15, "9\t10\t -1E308 ") << "InvalidArgumentException"
        << "Line 15: point value \" -1E308 \" is too large to be held in millimetres";
    QTest::newRow("pf stern position too large for mm")
        << withLine(pf, 15, "1e308\t10\t11") << "InvalidArgumentException"
        << "Line 15: point value \"1e308\" is too large to be held in millimetres";
    // The stern's first position becomes the shift. 3e10, truncated, lies outside the Integer
    // range.
    QTest::newRow("pf shift beyond Integer")
        << withLine(pf, 14, "3e10\t7\t8") << "InvalidArgumentException"
        << "Line 14: position \"3e10\" is outside the Integer range";
    // 2147483648.5 truncates to 2147483648, one past the Integer maximum.
    QTest::newRow("pf shift one past Integer")
        << withLine(pf, 14, "2147483648.5\t7\t8") << "InvalidArgumentException"
        << "Line 14: position \"2147483648.5\" is outside the Integer range";
    // In a one-kind file the shift is taken from the first point, so -1e308 fails as a position.
    QTest::newRow("pf shift of a one-profile file")
        << samples::profile("Stern", {"-1e308\t1\t2"}) << "InvalidArgumentException"
        << "Line 11: position \"-1e308\" is outside the Integer range";
}

// Every reader exception is caught as a RuntimeException, so typeName tells the kinds apart. A row
// fails if the file reads without one.
void TestPrintFileReader::malformed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    QFETCH(QString, message);
    FakePlatform fake;
    LoadedDesign s = openedState();
    try {
        readPrintFile(bytes, s);
        QFAIL("the file was read");
    } catch (const RuntimeException& e) {
        QCOMPARE(e.typeName(), type);
        QCOMPARE(e.message(), message);
    }
}

void TestPrintFileReader::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // Each text must read the same through number, and through descriptionInteger with "mm" after
    // it.
    QTest::newRow("plain") << "12.5" << 12.5;
    QTest::newRow("blanks") << "  -3 " << -3.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("plus") << "+4" << 4.0;
}

void TestPrintFileReader::numbers()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // The 1 and "n" are passed as the line number and the field's name that a message would use.
    QCOMPARE(printfile::number(text, 1, "n"), value);
    // descriptionInteger reads the number in front of the unit and truncates it: "12.5mm" gives
    // 12.
    QCOMPARE(printfile::descriptionInteger(text + "mm"), std::optional<int>(int(value)));
    // No number in front of the unit reads as 0, not as failure.
    QCOMPARE(printfile::descriptionInteger("mm"), std::optional<int>(0));
    // A value beyond Integer gives an empty optional, which the description shows as written.
    QCOMPARE(printfile::descriptionInteger("1e400mm"), std::optional<int>());
    // With true as the fourth argument, an empty text reads as 0 instead of throwing.
    QCOMPARE(printfile::number("", 1, "n", true), 0.0);
    QCOMPARE(printfile::truncated(-2.9, u"-2.9", 1, "n"), -2);
    // A comma is not a decimal point: "1,5" is no number.
    QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, printfile::number("1,5", 1, "n"));
    QVERIFY_THROWS_EXCEPTION(InvalidArgumentException,
                             printfile::truncated(2147483648.0, u"2147483648", 1, "n"));
    // -2147483648.5 truncates toward zero to the Integer minimum, so it fits.
    QCOMPARE(printfile::truncated(-2147483648.5, u"-2147483648.5", 1, "n"),
             std::numeric_limits<int>::min());
}

// Random byte changes to the two sample files either read or fail with our exception.
void TestPrintFileReader::mutatedFilesNeverCrash()
{
    FakePlatform fake;
    QList<QByteArray> seeds;
    for (const char* name : {"/SampleKayakXsVSPF.txt", "/SampleKayakPfVSPF.txt"}) {
        // VP_EXAMPLES is the directory holding the two sample files; each is read whole as the
        // seed for mutation.
        QFile f(QStringLiteral(VP_EXAMPLES) + QLatin1String(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        seeds << f.readAll();
    }
    // The edits use characters from the files' own numbers, line ends, tags and skin word, so
    // mutated files stay close to well formed and reach the later checks.
    const QByteArray alphabet("0123456789-.e\t\r\n xSKINYESpfVSPF&");
    // A fixed seed makes the 3000 rounds the same on every run.
    std::mt19937 rng(12345);
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
        // Even rounds start from the cross-section file and odd rounds from the profile file.
        QByteArray b = seeds.at(round % 2);
        // One to four edits per round.
        const int edits = 1 + int(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            const int at = int(rng() % b.size());
            // Each edit replaces one byte, removes one to eight bytes, or inserts one byte.
            switch (rng() % 3) {
            case 0:
                b[at] = alphabet.at(int(rng() % alphabet.size()));
                break;
            case 1:
                b.remove(at, 1 + int(rng() % 8));
                break;
            default:
                b.insert(at, alphabet.at(int(rng() % alphabet.size())));
                break;
            }
        }
        LoadedDesign s = openedState();
        // Failing with a RuntimeException counts as handled. Any other exception or a crash fails
        // the test.
        try {
            readPrintFile(b, s);
            ++read;
        } catch (const RuntimeException&) {
        }
    }
    // At least one mutated file must still read, so the loop does not only exercise the failure
    // paths.
    QVERIFY(read > 0);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestPrintFileReader)
#include "tst_printfilereader.moc"
