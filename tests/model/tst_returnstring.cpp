// Stamps under a fixed clock, the style-7 letter pair, and the file-name cleaner.
#include "model/ReturnString.h"
#include "platform/testing/FakePlatform.h"

#include <QtTest>

using namespace vp;

class TestReturnString : public QObject
{
    Q_OBJECT
  private slots:
    // Runs before every test function, so each starts its style-7 stamps at the pair Aa.
    void init() { ReturnString::resetLetterPair(); }

    void styles_data();
    void styles();
    void letterPairCycle();
    void sameSecondStamps();
    void shortYearKeepsLeadingZero();
    void invalidClockIsReported();

    void nowMoDyYrHrMn();
    void nowMoDyYrHrMnInvalidClock();

    void cleaner_data();
    void cleaner();
};

void TestReturnString::styles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("stamp");
    // The fake's clock reads 7 March 2026, 09:05:04.
    QTest::newRow("1") << 1 << "260307";
    QTest::newRow("2") << 2 << "260307_09";
    QTest::newRow("3") << 3 << "260307_0905";
    QTest::newRow("4") << 4 << "260307_090504";
    QTest::newRow("5") << 5 << "2603070905";
    QTest::newRow("6") << 6 << "2026.03.07";
    QTest::newRow("7") << 7 << "260307_090504Aa";
    QTest::newRow("8") << 8 << "03/07/2026 09:05:04";
    // Style 0, 9, -1 and the smallest int all fall back to the style-4 stamp.
    QTest::newRow("0 as 4") << 0 << "260307_090504";
    QTest::newRow("9 as 4") << 9 << "260307_090504";
    QTest::newRow("-1 as 4") << -1 << "260307_090504";
    QTest::newRow("min as 4") << std::numeric_limits<int>::min() << "260307_090504";
}

void TestReturnString::styles()
{
    QFETCH(int, style);
    QFETCH(QString, stamp);
    // The stamp takes its time from the fake's fixed clock, and any error report would show up in
    // its events list.
    FakePlatform fake;
    QCOMPARE(ReturnString::rsAlphaDateTime(style), stamp);
    QVERIFY(fake.events.isEmpty());
}

void TestReturnString::letterPairCycle()
{
    FakePlatform fake;
    QStringList pairs;
    // 677 calls cover all 26 × 26 = 676 pairs once, plus one more to show the wrap back to the
    // start.
    for (int i = 1; i <= 677; ++i) {
        pairs << ReturnString::rsAlphaDateTime(7).right(2);
        // After three style-7 calls (Aa, Ab, Ac) a style-4 call comes in; the fourth pair is still
        // Ad, so only style 7 advances the pair.
        if (i == 3) // other styles leave the pair alone
            QCOMPARE(ReturnString::rsAlphaDateTime(4), QStringLiteral("260307_090504"));
    }
    QCOMPARE(pairs.at(0), QStringLiteral("Aa"));
    QCOMPARE(pairs.at(1), QStringLiteral("Ab"));
    QCOMPARE(pairs.at(3), QStringLiteral("Ad"));
    QCOMPARE(pairs.at(25), QStringLiteral("Az"));
    QCOMPARE(pairs.at(26), QStringLiteral("Ba"));
    // Index 675 = 25 × 26 + 25, the last capital with the last small letter.
    QCOMPARE(pairs.at(675), QStringLiteral("Zz"));
    QCOMPARE(pairs.at(676), QStringLiteral("Aa"));
    // The first 676 pairs are all different, so no pair repeats within one cycle.
    QCOMPARE(QSet<QString>(pairs.begin(), pairs.end() - 1).size(), 676);

    ReturnString::resetLetterPair();
    QCOMPARE(ReturnString::rsAlphaDateTime(7), QStringLiteral("260307_090504Aa"));
}

void TestReturnString::sameSecondStamps()
{
    FakePlatform fake;
    // Two style-7 stamps in the same second differ because the pair advances between them, while
    // two style-4 stamps match.
    QVERIFY(ReturnString::rsAlphaDateTime(7) != ReturnString::rsAlphaDateTime(7));
    QCOMPARE(ReturnString::rsAlphaDateTime(4), ReturnString::rsAlphaDateTime(4));
}

void TestReturnString::shortYearKeepsLeadingZero()
{
    FakePlatform fake;
    fake.fixedNow = QDateTime(QDate(2005, 12, 31), QTime(23, 59, 59));
    // 2005 gives the two-digit year 05, with its leading zero kept.
    QCOMPARE(ReturnString::rsAlphaDateTime(1), QStringLiteral("051231"));
    QCOMPARE(ReturnString::rsAlphaDateTime(5), QStringLiteral("0512312359"));
    QCOMPARE(ReturnString::rsAlphaDateTime(6), QStringLiteral("2005.12.31"));
    QCOMPARE(ReturnString::rsAlphaDateTime(7), QStringLiteral("051231_235959Aa"));
    QCOMPARE(ReturnString::rsAlphaDateTime(8), QStringLiteral("12/31/2005 23:59:59"));
}

void TestReturnString::invalidClockIsReported()
{
    FakePlatform fake;
    fake.fixedNow = QDateTime();
    // An invalid clock yields an empty string and one log line plus one message box naming the
    // class and method.
    QCOMPARE(ReturnString::rsAlphaDateTime(4), QString());
    QCOMPARE(fake.events,
             QStringList({"log: Exception - ReturnString.rsAlphaDateTime",
                          "box: Exception - CLASS: ReturnString * METHOD: rsAlphaDateTime\n"
                          "ReturnString.rsAlphaDateTime"}));
    // A failed style-7 stamp uses up no pair.
    fake.fixedNow = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4));
    QCOMPARE(ReturnString::rsAlphaDateTime(7), QStringLiteral("260307_090504Aa"));
}

void TestReturnString::nowMoDyYrHrMn()
{
    FakePlatform fake;
    fake.fixedNow = QDateTime(QDate(2024, 3, 7), QTime(9, 5, 59));
    // Seconds are dropped, not rounded: 09:05:59 prints as 09:05, after two spaces.
    QCOMPARE(ReturnString::rsNowMoDyYrHrMn(), QStringLiteral("03/07/24  09:05"));
    fake.fixedNow = QDateTime(QDate(2030, 11, 28), QTime(0, 0));
    QCOMPARE(ReturnString::rsNowMoDyYrHrMn(), QStringLiteral("11/28/30  00:00"));
    QVERIFY(fake.events.isEmpty());
}

void TestReturnString::nowMoDyYrHrMnInvalidClock()
{
    FakePlatform fake;
    fake.fixedNow = QDateTime();
    QCOMPARE(ReturnString::rsNowMoDyYrHrMn(), QString());
    // This method's message box lays out the class and method on separate lines, unlike the single
    // line from rsAlphaDateTime.
    QCOMPARE(fake.events,
             QStringList({"log: Exception - ReturnString.rsNowMoDyYrHrMn",
                          "box: --- Exception ---\nCLASS: ReturnString\nMETHOD: rsNowMoDyYrHrMn\n"
                          "ReturnString.rsNowMoDyYrHrMn"}));
}

void TestReturnString::cleaner_data()
{
    QTest::addColumn<QString>("text");
    // n is the largest number of characters kept in the cleaned name.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("name");
    QTest::newRow("colon slash blanks") << "Hull: 3/a b" << 11 << "Hull__3_a_b";
    QTest::newRow("longer n keeps all") << "Hull: 3/a b" << 60 << "Hull__3_a_b";
    // The colon and the blank each become an underscore before the cut, so six characters end on
    // two underscores.
    QTest::newRow("cut") << "Hull: 3/a b" << 6 << "Hull__";
    QTest::newRow("cut drops extension")
        << "260307_090504 a long name.txt" << 27 << "260307_090504_a_long_name.t";
    // A zero or negative length gives an empty name.
    QTest::newRow("zero") << "abc" << 0 << "";
    QTest::newRow("negative") << "abc" << -5 << "";
    QTest::newRow("empty") << "" << 35 << "";
    QTest::newRow("backslash") << "a\\b\\..\\c" << 35 << "a_b_.._c";
    QTest::newRow("tab and newline") << "a\tb\nc\rd" << 35 << "a_b_c_d";
    // The NUL and DEL control characters become underscores, just as tab, newline and carriage
    // return do.
    QTest::newRow("nul and delete") << QString("a") + QChar(0) + "b" + QChar(0x7f) << 35 << "a_b_";
    QTest::newRow("leading dots") << "..hidden.txt" << 35 << "__hidden.txt";
    QTest::newRow("dot") << "." << 35 << "_";
    QTest::newRow("dot dot") << ".." << 35 << "__";
    // Only the dots at the very start become underscores; the later ".." keeps its dots and only
    // the slashes around it change, giving "___.._etc_x".
    QTest::newRow("parent path") << "../../etc/x" << 35 << "___.._etc_x";
    QTest::newRow("inner dots stay") << "a..b." << 35 << "a..b.";
    QTest::newRow("other separators stay") << "a;b,c|d-e" << 35 << "a;b,c|d-e";
    QTest::newRow("characters not bytes")
        << QString::fromUtf8("Bo\u00e9 Ka\u00ff") << 5 << QString::fromUtf8("Bo\u00e9_K");
    QTest::newRow("surrogate pair not split")
        << QString::fromUtf8("a\U0001F6F6b") << 2 << QString::fromUtf8("a\U0001F6F6");
}

void TestReturnString::cleaner()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, name);
    FakePlatform fake;
    QCOMPARE(ReturnString::rsCleanFileName(text, n), name);
    // Cleaning never raises a report, even for empty input or a length of zero or less.
    QVERIFY(fake.events.isEmpty());
}

QTEST_GUILESS_MAIN(TestReturnString)
#include "tst_returnstring.moc"
