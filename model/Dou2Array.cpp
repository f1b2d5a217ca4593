/*
 * Keeps two parallel columns of doubles, ar1 and ar2, one row per index, with element access,
 * resizing, searching, ordering, filtering, dump files and message-box displays. Nearly every
 * method runs its body through a guarded helper that catches any exception, writes a report naming
 * Dou2Array and the method, and returns a fallback, so callers never see a throw. The row count is
 * read from ar1 by uBound, and loops use that bound for both columns. Resizing goes through
 * myRedim, which refuses a bad bound before touching either column.
 */
#include "model/Dou2Array.h"

#include "model/DumpFile.h"
#include "model/NumberFormat.h"
#include "model/PointListDump.h"
#include "platform/Platform.h"
#include "platform/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vp {

namespace {

const QString kOwner = QStringLiteral("Dou2Array");

// Runs `body`; any failure becomes the one-line report of `method` and the fallback result.
template <class R, class F> R guarded(const char* method, R fallback, F&& body)
{
    try {
        return body();
    } catch (...) {
        report::singleLine(kOwner, QString::fromLatin1(method));
        return fallback;
    }
}

template <class F> void guarded(const char* method, F&& body)
{
    try {
        body();
    } catch (...) {
        report::singleLine(kOwner, QString::fromLatin1(method));
    }
}

// An upper bound of int's maximum has no row count that fits an int.
void checkUBound(std::int64_t u)
{
    // A bound of -1 is allowed and means an empty list.
    if (u < -1 || u >= std::numeric_limits<int>::max())
        throw OutOfBoundsException(QStringLiteral("Upper bound %1 out of range").arg(u));
}

// True when `i` is a row of `a`; for an empty array, whose bound is -1, it is false for every `i`.
bool has(const Array<double>& a, int i)
{
    return i >= 0 && i <= a.uBound();
}

// The "class and method" report, which a few of the ar2 operations give instead.
template <class R, class F> R guardedClassLine(const char* method, R fallback, F&& body)
{
    try {
        return body();
    } catch (...) {
        report::classAndMethod(kOwner, QString::fromLatin1(method));
        return fallback;
    }
}

constexpr double kMatch = 1e-6;  // searches
constexpr double kSame = 1e-5;   // repeated neighbours
constexpr double kMargin = 1e-5; // limit filters

// Scans rows 0 to `last` in order and gives the lowest within kMatch of `value`: with value
// 2.0000005 and a column of 1, 2, 2 it returns 1; no match, or a `last` of -1, gives -1.
int firstMatch(Array<double>& col, int last, double value)
{
    for (int i = 0; i <= last; ++i)
        if (std::fabs(value - col(i)) < kMatch) return i;
    return -1;
}

// The lowest row other than `row` whose value matches that of `row`, or -1; -1 after the
// out-of-range box when `row` is not a row.
int twin(Dou2Array& d, Array<double>& col, int row, const QString& method)
{
    if (row < 0 || row > d.uBound()) {
        platform().messageBox(QStringLiteral("Out of Range Dou2Array * METHOD: ") + method +
                              kLineEnd + QStringLiteral("Dou2Array.") + method);
        return -1;
    }
    const double v = col(row);
    const int last = d.uBound();
    for (int j = 0; j <= last; ++j)
        if (j != row && std::fabs(v - col(j)) < kMatch) return j;
    return -1;
}

// Walks from the last row down, so a removal only shifts rows already checked; with a limit of 10,
// a value of 10.000009 stays and 10.00002 goes.
void removeAbove(Dou2Array& d, Array<double>& col, double limit)
{
    for (int n = d.uBound(); n >= 0; --n)
        if (limit + kMargin < col(n)) d.remove(n);
}

const QString kWide = QStringLiteral("-0000#.0000");
// Row separator of the first, last and one-after-another displays; displayAll uses a line feed
// instead.
const QChar kCR = u'\r';

// Row text of the displays: ar1, two blanks, ar2.
QString rowText(double a, double b)
{
    return formatNumber(a, kWide) + QStringLiteral("  ") + formatNumber(b, kWide);
}

} // namespace

Dou2Array::Dou2Array(int upperBound)
{
    guarded("constructor", [&] { myRedim(upperBound); });
}

void Dou2Array::append(double value1, double value2)
{
    guarded("append", [&] {
        ar1.append(value1);
        ar2.append(value2);
    });
}

void Dou2Array::appendAnotherToMe(const Ref<Dou2Array>& other)
{
    guarded("appendAnotherToMe", [&] {
        // Both bounds are read before the resize, so a list appended to itself follows itself
        // once.
        const int u = uBound();
        Dou2Array& o = deref(other);
        const int v = o.uBound();
        // Summed in 64 bits so the total is checked before it can wrap: with u of 2 and v of 1 it
        // is 4, and rows 3 and 4 take the other's rows 0 and 1.
        const std::int64_t last = std::int64_t(u) + v + 1;
        // A bad total fails here, into this method's own guard, before any resize; inside myRedim
        // it would be reported under myRedim's name.
        checkUBound(last);
        myRedim(int(last));
        for (int i = u + 1, j = 0; i <= int(last); ++i, ++j) {
            ar1(i) = o.ar1(j);
            ar2(i) = o.ar2(j);
        }
    });
}

void Dou2Array::cloneMe(const Ref<Dou2Array>& target)
{
    try {
        // A Nil target fails here, before anything is written, and is reported in the boxed form
        // rather than the one-line one.
        Dou2Array& t = deref(target);
        const int n = uBound();
        t.myRedim(n);
        for (int i = 0; i <= n; ++i)
            t.set(i, get1(i), get2(i));
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kOwner, QStringLiteral("cloneMe"));
    }
}

void Dou2Array::copyAnotherDifferentSizeIntoMe(const Ref<Dou2Array>& other)
{
    guarded("copyAnotherDifferentSizeIntoMe", [&] {
        Dou2Array& o = deref(other);
        // Only the rows both lists have are copied and neither size changes: with 5 rows here and
        // 3 there, rows 0 to 2 are overwritten and rows 3 and 4 keep their values.
        const int last = std::min(o.uBound(), uBound());
        for (int i = 0; i <= last; ++i) {
            ar1(i) = o.ar1(i);
            ar2(i) = o.ar2(i);
        }
    });
}

void Dou2Array::copyAnotherIntoMe(const Ref<Dou2Array>& other)
{
    guarded("copyAnotherIntoMe", [&] {
        Dou2Array& o = deref(other);
        // Sizes must match exactly; otherwise a box is shown and no row changes.
        if (uBound() != o.uBound()) {
            platform().messageBox(
                QStringLiteral("CopyAnotherIntoMe passed a Dou2Array of a different size."));
            return;
        }
        for (int i = 0; i <= uBound(); ++i) {
            ar1(i) = o.ar1(i);
            ar2(i) = o.ar2(i);
        }
    });
}

void Dou2Array::copyIntoMe(int which, const Array<double>& values)
{
    guarded("copyIntoMe", [&] {
        // Copies into column 1 or 2 only as many leading rows as both sides have: a longer
        // `values` is cut, and a shorter one leaves the tail as it was.
        const int last = std::min(uBound(), values.uBound());
        if (which == 1) {
            for (int i = 0; i <= last; ++i)
                ar1(i) = values(i);
        } else if (which == 2) {
            for (int i = 0; i <= last; ++i)
                ar2(i) = values(i);
        } else {
            platform().messageBox(
                QStringLiteral("copyIntoMe passed a <which> value that is out of bounds"));
        }
    });
}

void Dou2Array::copyToInternal(int destination, int source)
{
    guarded("copyToInternal", [&] {
        if (destination == source) return;
        // Only 1 and 2 name a column; anything else is boxed and nothing is copied.
        if (source != 1 && source != 2) {
            platform().messageBox(
                QStringLiteral("Dou2Array:copyToInternal passed a <source> that is out of range"));
            return;
        }
        // Any destination other than the source means the other column.
        Array<double>& from = source == 1 ? ar1 : ar2;
        Array<double>& to = source == 1 ? ar2 : ar1;
        for (int i = 0; i <= uBound(); ++i)
            to(i) = from(i);
    });
}

double Dou2Array::get(int which, int index)
{
    return guarded("get", 0.0, [&] {
        // A `which` other than 1 or 2 gives 0 with no report; a bad index is reported and also
        // gives 0.
        if (which == 1) return ar1(index);
        if (which == 2) return ar2(index);
        return 0.0;
    });
}

double Dou2Array::get1(int index)
{
    return guarded("get1", 0.0, [&] { return ar1(index); });
}

double Dou2Array::get2(int index)
{
    return guarded("get2", 0.0, [&] { return ar2(index); });
}

void Dou2Array::insert(int index, double value1, double value2)
{
    guarded("insert", [&] {
        ar1.insert(index, value1);
        ar2.insert(index, value2);
    });
}

void Dou2Array::myRedim(int newUBound)
{
    guarded("myRedim", [&] {
        // Checked first, so a bad bound changes neither column.
        checkUBound(newUBound);
        ar1.redim(newUBound);
        ar2.redim(newUBound);
    });
}

int Dou2Array::numElement()
{
    return guarded("numElement", 0, [&] { return ar1.uBound() + 1; });
}

void Dou2Array::remove(int index)
{
    guarded("remove", [&] {
        ar1.remove(index);
        ar2.remove(index);
    });
}

void Dou2Array::reverse()
{
    guarded("reverse", [&] {
        // Swaps row i with row n-i up to the middle: for 5 rows (n of 4) the pairs are 0-4, 1-3
        // and 2-2, the last a row swapped with itself.
        const int n = uBound();
        if (n == -1) return;
        for (int i = 0; i <= n / 2; ++i)
            swap(i, n - i);
    });
}

void Dou2Array::set(int index, double value1, double value2)
{
    guarded("set", [&] {
        ar1(index) = value1;
        ar2(index) = value2;
    });
}

void Dou2Array::set1(int index, double value)
{
    guarded("set1", [&] { ar1(index) = value; });
}

void Dou2Array::set2(int index, double value)
{
    guarded("set2", [&] { ar2(index) = value; });
}

void Dou2Array::swap(int a, int b)
{
    guarded("swap", [&] {
        // Every step goes through the element operations, which report a missing row
        // themselves. A value that could not be read is not written into the other, existing
        // row: that row keeps what it had.
        const double x = get1(a);
        const double y = get2(a);
        const double bx = get1(b);
        if (has(ar1, b) || !has(ar1, a)) set1(a, bx);
        if (has(ar1, a) || !has(ar1, b)) set1(b, x);
        const double by = get2(b);
        if (has(ar2, b) || !has(ar2, a)) set2(a, by);
        if (has(ar2, a) || !has(ar2, b)) set2(b, y);
    });
}

int Dou2Array::uBound()
{
    // ar1's bound stands for both columns; on failure the result is 0.
    return guarded("uBound", 0, [&] { return ar1.uBound(); });
}

// --- Search, ordering and filtering

int Dou2Array::hasThisValue_ar1(double value)
{
    // Gives the first matching row or -1; a failure gives 0 instead.
    return guarded("hasThisValue_ar1", 0, [&] { return firstMatch(ar1, uBound(), value); });
}

int Dou2Array::hasThisValue_ar2(double value)
{
    // The same search on ar2, reported as a class-and-method line on failure.
    return guardedClassLine("hasThisValue_ar2", 0,
                            [&] { return firstMatch(ar2, uBound(), value); });
}

int Dou2Array::sameAsMe_ar1(int row)
{
    // A `row` outside the list gives -1 after a box; a failure inside gives 0.
    return guarded("sameAsMe_ar1", 0,
                   [&] { return twin(*this, ar1, row, QStringLiteral("sameAsMe_ar1")); });
}

int Dou2Array::sameAsMe_ar2(int row)
{
    return guardedClassLine("sameAsMe_ar2", 0,
                            [&] { return twin(*this, ar2, row, QStringLiteral("sameAsMe_ar2")); });
}

int Dou2Array::putMeInOrder(int row)
{
    // Moves one row along ar1 to its place among ascending neighbours and returns its new index.
    // Example: with ar1 of 1, 3, 5, 2 and row 3, the last row looks back, 2 passes 5 and 3, stops
    // at 1, and 1 is returned.
    return guarded("putMeInOrder", 0, [&] {
        const double key = ar1(row); // a row outside the list fails here, before any move
        const int last = uBound();
        int cur = row;
        // With fewer than two rows there is nowhere to move.
        if (last < 1) return row;
        bool forward;
        if (row == 0) {
            forward = true;
        } else if (row == last) {
            forward = false;
        } else {
            const double p = ar1(row - 1);
            const double q = ar1(row + 1);
            // The comparisons are strict: a key equal to a neighbour stays where it is, and a
            // middle row already between its neighbours returns unchanged.
            if (key < p)
                forward = false;
            else if (q < key)
                forward = true;
            else
                return row;
        }
        if (forward) {
            while (ar1(cur + 1) < key) {
                swap(cur, cur + 1);
                // Stops at either end, so the comparison never reads past the list.
                if (++cur == last) break;
            }
        } else {
            while (key < ar1(cur - 1)) {
                swap(cur, cur - 1);
                if (--cur == 0) break;
            }
        }
        return cur;
    });
}

void Dou2Array::sort()
{
    // Shell sort on ar1 with gaps halved from n/2 down to 1; ar2 is swapped alongside so rows stay
    // paired. It is not stable, so rows with equal ar1 may change order.
    guarded("sort", [&] {
        const int n = uBound() + 1;
        for (int gap = n / 2; gap > 0; gap /= 2) {
            for (int i = gap; i < n; ++i) {
                for (int j = i, k = i - gap; k >= 0 && ar1(j) < ar1(k); j = k, k -= gap) {
                    std::swap(ar1(j), ar1(k));
                    std::swap(ar2(j), ar2(k));
                }
            }
        }
    });
}

void Dou2Array::removeAdjacentSameValue()
{
    guarded("removeAdjacentSameValue", [&] {
        // Walks down from the second last row, dropping row n when row n+1 matches it in both
        // columns within kSame, so the last of a run stays. Example: (1, 1), (1.000001, 1), (2, 2)
        // keeps (1.000001, 1) and (2, 2).
        for (int n = uBound() - 1; n >= 0; --n) {
            if (std::fabs(ar1(n + 1) - ar1(n)) < kSame && std::fabs(ar2(n + 1) - ar2(n)) < kSame)
                remove(n);
        }
    });
}

void Dou2Array::removeTooBigValue_ar1(double limit)
{
    guarded("removeTooBigValue_ar1", [&] { removeAbove(*this, ar1, limit); });
}

void Dou2Array::removeTooBigValue_ar2(double limit)
{
    // Returns a dummy 0 only to fit the class-and-method wrapper.
    guardedClassLine("removeTooBigValue_ar2", 0, [&] {
        removeAbove(*this, ar2, limit);
        return 0;
    });
}

// --- Dump files

namespace {

QString dumpText(Dou2Array& d, const QStringList& heading, int last, const QString& indexPattern)
{
    const QChar tab = u'\t';
    // Heading lines come first, then one tab-separated row per index up to `last`; a `last` of -1
    // gives the heading alone.
    QString text = heading.join(kLineEnd) + kLineEnd;
    for (int i = 0; i <= last; ++i)
        text += formatNumber(i, indexPattern) + tab + formatNumber(d.ar1(i), kWide) + tab +
                formatNumber(d.ar2(i), kWide) + kLineEnd;
    return text;
}

const QString kColumns = QStringLiteral("index\tDou1\tDou2");

} // namespace

void Dou2Array::diskAllDebug()
{
    guarded("diskAllDebug", [&] {
        // This dump goes to a ZenkDeBug folder on the desktop; the other dumps use the debug
        // folder.
        const QString folder =
            DumpFile::takeFolder(platform().desktopFolder(), QStringLiteral("ZenkDeBug"));
        // The extension comes after the cut, so it is never lost.
        const QString name =
            PointListDump::fileName(7, QStringLiteral("_D2A_"), sNameForDebug, 50) +
            QStringLiteral(".txt");
        PointListDump::write(
            folder, name,
            dumpText(*this, {kOwner, sNameForDebug, kColumns}, uBound(), QStringLiteral("-#")));
    });
}

void Dou2Array::diskAllDebugLimited(int lastRow)
{
    guarded("diskAllDebugLimited", [&] {
        const QString folder = DumpFile::debugFolder();
        const QString name =
            PointListDump::fileName(4, QStringLiteral("_Dou2Array_"), sNameForDebug, 35);
        // Rows stop at `lastRow` or the list's end, whichever comes first; a negative `lastRow`
        // gives the heading only.
        PointListDump::write(folder, name,
                             dumpText(*this, {kOwner, sNameForDebug, kColumns},
                                      std::min(uBound(), lastRow), QStringLiteral("#")));
    });
}

void Dou2Array::diskAllDebugMessage(const QString& message, const QString& label1,
                                    const QString& label2)
{
    guarded("diskAllDebugMessage", [&] {
        const QString folder = DumpFile::debugFolder();
        const QString name =
            PointListDump::fileName(4, QStringLiteral("_Dou2Array_"), sNameForDebug, 35);
        // The caller's message and column labels follow the standard heading.
        const QString labels = QStringLiteral("index\t") + label1 + u'\t' + label2;
        PointListDump::write(folder, name,
                             dumpText(*this, {kOwner, sNameForDebug, message, kColumns, labels},
                                      uBound(), QStringLiteral("-#")));
    });
}

// --- Message displays

void Dou2Array::displayAll()
{
    guarded("displayAll", [&] {
        const int last = uBound();
        // An empty list gets its own notice instead of an empty box.
        if (last == -1) {
            platform().messageBox(QStringLiteral("No data in the Dou2Array"));
            return;
        }
        QString text;
        for (int i = 0; i <= last; ++i)
            text += rowText(get1(i), get2(i)) + u'\n';
        platform().messageBox(text);
    });
}

void Dou2Array::displayFirst(int n)
{
    guarded("displayFirst", [&] {
        // Shows at most the first `n` rows: a count of 0 or below shows an empty box, and 3 on 10
        // rows shows rows 0 to 2.
        const int last = std::min(uBound(), std::max(n, 0) - 1);
        QString text;
        for (int i = 0; i <= last; ++i)
            text += rowText(get1(i), get2(i)) + kCR;
        platform().messageBox(text);
    });
}

void Dou2Array::displayLast(int n)
{
    guarded("displayLast", [&] {
        const int last = uBound();
        // Computed wide, so that a count far below 0 starts past the end.
        const int first = int(std::clamp<std::int64_t>(std::int64_t(last) - n, 0, last + 1));
        QString text;
        for (int i = first; i <= last; ++i)
            text += rowText(get1(i), get2(i)) + kCR;
        platform().messageBox(text);
    });
}

void Dou2Array::displayOneAfterAnother()
{
    guarded("displayOneAfterAnother", [&] {
        const int last = uBound();
        QString text;
        // The text grows row by row and a box is shown after each, so the k-th box holds rows 0 to
        // k; an empty list shows no box.
        for (int i = 0; i <= last; ++i) {
            text += rowText(ar1(i), ar2(i)) + kCR;
            platform().messageBox(text);
        }
    });
}

} // namespace vp
