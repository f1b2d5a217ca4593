/*
 * Holds rows of three doubles as three parallel Array<double> columns that the reshaping
 * operations (myRedim, insert, remove, append) change together, so one upper bound, read from ar1,
 * serves all three. Every public operation runs its body inside one of two catch-all wrappers that
 * report a failure by method name and hand back a fallback, so a bad row or selector ends only
 * that call. Lookups compare values within kTolerance. putMeInOrder moves a single row by
 * neighbour swaps, while sort reorders every row by ar1. The dump and display operations turn rows
 * into text for a file or for message boxes.
 */
#include "model/Dou3Array.h"

#include "model/DumpFile.h"
#include "model/MathMethods.h"
#include "model/NumberFormat.h"
#include "model/PointListDump.h"
#include "platform/Platform.h"
#include "platform/Report.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vp {

namespace {

// Names the class in every failure report and heads each dump file.
const QString kOwner = QStringLiteral("Dou3Array");

// The boxed report: the operations that reshape or copy the list.
template <class F> void boxed(const char* method, F&& body)
{
    try {
        body();
    } catch (...) {
        // Catches exceptions of any type; whatever the body changed before throwing stays changed,
        // so a step over several columns can stop with only some of them updated.
        report::boxedMethod(report::Owner::Class, kOwner, QString::fromLatin1(method));
    }
}

// The one-line report, a message box alone: the element accessors and the row exchanges.
template <class R, class F> R oneLine(const char* method, R fallback, F&& body)
{
    try {
        return body();
    } catch (...) {
        report::singleLine(kOwner, QString::fromLatin1(method), /*withLog=*/false);
        // The fallback is what the caller receives on failure, such as 0.0 from get1 or 0 from
        // uBound.
        return fallback;
    }
}

// Overload for bodies with no result: a failure is reported and the call simply returns.
template <class F> void oneLine(const char* method, F&& body)
{
    try {
        body();
    } catch (...) {
        report::singleLine(kOwner, QString::fromLatin1(method), /*withLog=*/false);
    }
}

// An upper bound of int's maximum has no row count that fits an int.
void checkUBound(std::int64_t u)
{
    // -1 is allowed and means an empty list; int's maximum is refused because the row count u + 1
    // would overflow int, so 2147483647 throws while 2147483646 passes. The throw is caught by the
    // wrapper of the calling operation.
    if (u < -1 || u >= std::numeric_limits<int>::max())
        throw OutOfBoundsException(QStringLiteral("Upper bound %1 out of range").arg(u));
}

bool has(const Array<double>& a, int i)
{
    // True only when i names an existing row of a, so swap can tell which side of an exchange is
    // missing.
    return i >= 0 && i <= a.uBound();
}

// Comparisons against it are strict, so values exactly 1e-7 apart count as different.
constexpr double kTolerance = 1e-7; // match, sameness and margin alike

// The nearest single-precision value; beyond its range, an infinity of the same sign.
float single(double d)
{
    if (std::isnan(d)) return std::numeric_limits<float>::quiet_NaN();
    // Converting a double outside float's range with static_cast is undefined, hence the explicit
    // infinities; NaN stays NaN, so comparisons with it stay false.
    if (d > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (d < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

int firstMatch(Array<double>& col, int last, double value)
{
    // Scans rows 0 to last and stops at the first hit; with last -1, from an empty list, no row is
    // read and -1 comes back.
    for (int i = 0; i <= last; ++i)
        if (std::fabs(value - col(i)) < kTolerance) return i;
    return -1;
}

const QString kWide = QStringLiteral("-0000#.0000");
const QString kWhole = QStringLiteral("-#");

// Row text of the displays: the three values, two blanks apart.
QString rowText(Dou3Array& d, int i, const QString& pattern)
{
    return formatNumber(d.ar1(i), pattern) + QStringLiteral("  ") +
           formatNumber(d.ar2(i), pattern) + QStringLiteral("  ") + formatNumber(d.ar3(i), pattern);
}

} // namespace

Array<double>* Dou3Array::column(int which)
{
    return which == 1 ? &ar1 : which == 2 ? &ar2 : which == 3 ? &ar3 : nullptr;
}

Dou3Array::Dou3Array(int upperBound)
{
    // Goes through myRedim, whose own wrapper reports a bound outside -1 to int's maximum minus
    // one and leaves the columns as they were.
    boxed("Constructor", [&] { myRedim(upperBound); });
}

void Dou3Array::append(double value1, double value2, double value3)
{
    boxed("append", [&] {
        ar1.append(value1);
        ar2.append(value2);
        ar3.append(value3);
    });
}

void Dou3Array::appendAnotherToMe(const Ref<Dou3Array>& other)
{
    boxed("appendAnotherToMe", [&] {
        // Both bounds are read before the resize, so a list appended to itself follows itself
        // once.
        const int s = uBound() + 1;
        Dou3Array& o = deref(other);
        // The new upper bound is this bound plus the other's row count, summed in 64 bits so
        // checkUBound can refuse an overflow before any resize. Bounds 2 and 1 give n = 4, and the
        // other's rows 0 and 1 land in rows 3 and 4; an empty other gives n equal to the old bound
        // and copies nothing.
        const std::int64_t n = std::int64_t(uBound()) + o.uBound() + 1;
        checkUBound(n);
        myRedim(int(n));
        for (int i = s, j = 0; i <= int(n); ++i, ++j) {
            ar1(i) = o.ar1(j);
            ar2(i) = o.ar2(j);
            ar3(i) = o.ar3(j);
        }
    });
}

void Dou3Array::copyAnotherDifferentSizeIntoMe(const Ref<Dou3Array>& other)
{
    boxed("copyAnotherDifferentSizeIntoMe", [&] {
        Dou3Array& o = deref(other);
        // Only the rows both lists have are copied; neither list changes size, and rows of this
        // list past the other's bound keep their values.
        const int m = std::min(uBound(), o.uBound());
        for (int i = 0; i <= m; ++i) {
            ar1(i) = o.ar1(i);
            ar2(i) = o.ar2(i);
            ar3(i) = o.ar3(i);
        }
    });
}

void Dou3Array::copyAnotherIntoMe(const Ref<Dou3Array>& other)
{
    boxed("copyAnotherIntoMe", [&] {
        Dou3Array& o = deref(other);
        // The sizes must match exactly; otherwise a message box is shown and no row is copied.
        if (uBound() != o.uBound()) {
            platform().messageBox(
                QStringLiteral("CopyAnotherIntoMe passed a Dou3Array of a different size."));
            return;
        }
        for (int i = 0; i <= uBound(); ++i) {
            ar1(i) = o.ar1(i);
            ar2(i) = o.ar2(i);
            ar3(i) = o.ar3(i);
        }
    });
}

void Dou3Array::copyIntoMe(int which, const Array<double>& values)
{
    oneLine("CopyIntoMe", [&] {
        // Copies the shared prefix into one column; a selector other than 1, 2 or 3 ends the call
        // with no message.
        const int m = std::min(uBound(), values.uBound());
        Array<double>* col = column(which);
        if (!col) return;
        for (int i = 0; i <= m; ++i)
            (*col)(i) = values(i);
    });
}

void Dou3Array::copyToInternal(int destination, int source)
{
    boxed("copyToInternal", [&] {
        if (destination == source) return;
        Array<double>* to = column(destination);
        if (!to) {
            platform().messageBox(QStringLiteral(
                "Dou3Array:copyToInternal passed a <destination> that is out of range"));
            return;
        }
        Array<double>* from = column(source);
        if (!from) {
            platform().messageBox(
                QStringLiteral("Dou3Array:copyToInternal passed a <source> that is out of range"));
            return;
        }
        for (int i = 0; i <= uBound(); ++i)
            (*to)(i) = (*from)(i);
    });
}

void Dou3Array::deleteAnArrayAndFillGap(int which)
{
    boxed("deleteAnArrayAndFillGap", [&] {
        if (which < 1 || which > 3) return;
        // Ascending order reads each column k + 1 before it is itself overwritten: which 1 copies
        // ar2 into ar1 and then ar3 into ar2, while which 3 copies nothing.
        for (int k = which; k <= 2; ++k)
            copyToInternal(k, k + 1);
        ar3.clear();
        // ar3 is rebuilt to ar1's bound, since uBound reads ar1, so the columns keep one length.
        ar3.redim(uBound());
    });
}

double Dou3Array::get(int which, int index)
{
    return oneLine("get", 0.0, [&] {
        // An out-of-range index fails inside the column access, is reported and gives 0.0; a
        // selector other than 1 to 3 gives 0.0 with no report.
        if (which == 1) return ar1(index);
        if (which == 2) return ar2(index);
        if (which == 3) return ar3(index);
        return 0.0;
    });
}

double Dou3Array::get1(int index)
{
    return oneLine("get1", 0.0, [&] { return ar1(index); });
}

double Dou3Array::get2(int index)
{
    return oneLine("get2", 0.0, [&] { return ar2(index); });
}

double Dou3Array::get3(int index)
{
    return oneLine("get3", 0.0, [&] { return ar3(index); });
}

void Dou3Array::insert(int index, double value1, double value2, double value3)
{
    boxed("insert", [&] {
        // Each column gets its value at the same index, so the rows stay aligned.
        ar1.insert(index, value1);
        ar2.insert(index, value2);
        ar3.insert(index, value3);
    });
}

void Dou3Array::myRedim(int newUBound)
{
    boxed("myRedim", [&] {
        // Checked first, so a bad bound changes no column.
        checkUBound(newUBound);
        ar1.redim(newUBound);
        ar2.redim(newUBound);
        ar3.redim(newUBound);
    });
}

void Dou3Array::remove(int index)
{
    boxed("remove", [&] {
        ar1.remove(index);
        ar2.remove(index);
        ar3.remove(index);
    });
}

void Dou3Array::reverse()
{
    oneLine("reverse", [&] {
        const int u = uBound();
        if (u == -1) return;
        // Pairs i with u - i up to the middle: u 4 swaps (0,4), (1,3) and (2,2); u 3 swaps (0,3)
        // and (1,2).
        for (int i = 0; i <= u / 2; ++i)
            swap(i, u - i);
    });
}

void Dou3Array::set(int index, double value1, double value2, double value3)
{
    oneLine("set", [&] {
        // ar1 is written first, so a bad index fails there, before ar2 or ar3 changes.
        ar1(index) = value1;
        ar2(index) = value2;
        ar3(index) = value3;
    });
}

void Dou3Array::set1(int index, double value)
{
    oneLine("set1", [&] { ar1(index) = value; });
}

void Dou3Array::set2(int index, double value)
{
    oneLine("set2", [&] { ar2(index) = value; });
}

void Dou3Array::set3(int index, double value)
{
    oneLine("set3", [&] { ar3(index) = value; });
}

void Dou3Array::setSpecificArray(int which, int index, double value)
{
    boxed("setSpecificArray", [&] {
        // set1 to set3 catch and report their own failures; an unknown selector only shows a
        // message box and writes nothing.
        switch (which) {
        case 1:
            set1(index, value);
            break;
        case 2:
            set2(index, value);
            break;
        case 3:
            set3(index, value);
            break;
        default:
            platform().messageBox(QStringLiteral(
                "Dou3Array:setSpecifiedArray passed an invalid value for whichArray"));
        }
    });
}

void Dou3Array::swap(int a, int b)
{
    oneLine("swap", [&] {
        // Every step goes through the element operations, which report a missing row
        // themselves. A value that could not be read is not written into the other, existing
        // row: that row keeps what it had.
        const double x = get1(a);
        const double y = get2(a);
        const double z = get3(a);
        auto exchange = [&](const Array<double>& col, double kept, double (Dou3Array::*getter)(int),
                            void (Dou3Array::*setter)(int, double)) {
            const double fromB = (this->*getter)(b);
            // Per column: with both rows present, a and b trade values; with b missing, a is not
            // written and only the failed write to b is reported; with a missing, the failed write
            // to a is reported and b keeps its value.
            if (has(col, b) || !has(col, a)) (this->*setter)(a, fromB);
            if (has(col, a) || !has(col, b)) (this->*setter)(b, kept);
        };
        exchange(ar1, x, &Dou3Array::get1, &Dou3Array::set1);
        exchange(ar2, y, &Dou3Array::get2, &Dou3Array::set2);
        exchange(ar3, z, &Dou3Array::get3, &Dou3Array::set3);
    });
}

int Dou3Array::uBound()
{
    // Only ar1 is consulted; the three columns are taken to share its length. A failure here gives
    // 0.
    return oneLine("uBound", 0, [&] { return ar1.uBound(); });
}

// --- Search, ordering and filtering

int Dou3Array::hasThisValue(double value, int which)
{
    // Stays 0 if the body throws; -1 is set explicitly for a bad selector.
    int result = 0;
    boxed("hasThisValue", [&] {
        const int last = uBound();
        Array<double>* col = column(which);
        if (!col) {
            platform().messageBox(
                QStringLiteral("Dou3Array:hasThisValue passed an invalid value for which"));
            result = -1;
            return;
        }
        result = firstMatch(*col, last, value);
    });
    return result;
}

int Dou3Array::hasThisValue_ar1(double value)
{
    int result = 0;
    boxed("hasThisValue_ar1", [&] { result = firstMatch(ar1, uBound(), value); });
    return result;
}

int Dou3Array::hasThisValue_ar2(double value)
{
    int result = 0;
    boxed("hasThisValue_ar2", [&] { result = firstMatch(ar2, uBound(), value); });
    return result;
}

int Dou3Array::hasThisValue_ar3(double value)
{
    int result = 0;
    boxed("hasThisValue_ar3", [&] { result = firstMatch(ar3, uBound(), value); });
    return result;
}

int Dou3Array::sameAsMe(int which, int row)
{
    int result = 0;
    boxed("sameAsMe", [&] {
        // The row is tested before the selector.
        if (row < 0 || row > uBound()) {
            platform().messageBox(
                QStringLiteral("Dou3Array.sameAsMe passed an index out of range"));
            result = -1;
            return;
        }
        Array<double>* col = column(which);
        if (!col) {
            platform().messageBox(QStringLiteral(
                "Dou3Array.sameAsMepassed an out of bounds value for <which> array"));
            result = -1;
            return;
        }
        const double v = (*col)(row);
        const int last = uBound();
        int found = -1;
        // Stops at the first other row within kTolerance, so the lowest match wins: ar1 {5, 3, 5,
        // 5} with row 3 gives 0.
        for (int j = 0; j <= last && found < 0; ++j)
            if (j != row && std::fabs(v - (*col)(j)) < kTolerance) found = j;
        result = found;
    });
    return result;
}

int Dou3Array::putMeInOrder(int row)
{
    int result = 0;
    boxed("putMeInOrder", [&] {
        // Keys are compared in single precision: keys closer than that count as equal.
        const float key = single(ar1(row)); // a row outside the list fails here, before any move
        const int last = uBound();
        int cur = row;
        // With fewer than two rows there is nowhere to move, so the row is returned as given.
        if (last < 1) {
            result = row;
            return;
        }
        bool forward;
        // The end rows have one neighbour, so their direction is fixed; a middle row that breaks
        // order with neither neighbour stays put.
        if (row == 0) {
            forward = true;
        } else if (row == last) {
            forward = false;
        } else {
            const float p = single(ar1(row - 1));
            const float q = single(ar1(row + 1));
            if (key < p) {
                forward = false;
            } else if (q < key) {
                forward = true;
            } else {
                result = row;
                return;
            }
        }
        // Each step swaps with the neighbour while it is out of order and stops at either end: ar1
        // {1, 7, 3, 5} with row 1 goes forward, passes 3 and 5, and returns 3 with ar1 {1, 3, 5,
        // 7}.
        if (forward) {
            while (single(ar1(cur + 1)) < key) {
                swap(cur, cur + 1);
                if (++cur == last) break;
            }
        } else {
            while (key < single(ar1(cur - 1))) {
                swap(cur, cur - 1);
                if (--cur == 0) break;
            }
        }
        result = cur;
    });
    return result;
}

void Dou3Array::sort()
{
    oneLine("sort", [&] {
        const int n = uBound() + 1;
        // Gaps halve from n / 2 down to 1, and the final gap-1 pass is a plain insertion sort, so
        // the result ascends by ar1 with ar2 and ar3 carried along. Five rows use gaps 2 then 1;
        // an empty list runs no pass.
        for (int gap = n / 2; gap > 0; gap /= 2) {
            for (int i = gap; i < n; ++i) {
                for (int j = i, k = i - gap; k >= 0 && ar1(j) < ar1(k); j = k, k -= gap) {
                    std::swap(ar1(j), ar1(k));
                    std::swap(ar2(j), ar2(k));
                    std::swap(ar3(j), ar3(k));
                }
            }
        }
    });
}

void Dou3Array::removeAdjacentSameValue()
{
    boxed("removeAdjacentSameValue", [&] {
        // Walking from the back means a removal shifts only rows already checked; of each equal
        // pair the earlier row goes, so a run of three equal rows shrinks to its last one.
        for (int n = uBound() - 1; n >= 0; --n) {
            if (std::fabs(ar1(n + 1) - ar1(n)) < kTolerance &&
                std::fabs(ar2(n + 1) - ar2(n)) < kTolerance &&
                std::fabs(ar3(n + 1) - ar3(n)) < kTolerance)
                remove(n);
        }
    });
}

void Dou3Array::removeAdjacentSameValueWhich(int which)
{
    boxed("removeAdjacentSameValueWhich", [&] {
        Array<double>* col = column(which);
        if (!col) return;
        for (int n = uBound() - 1; n >= 0; --n) {
            // The same backward walk on one column; remove drops the whole row, so rows that
            // differ only in other columns still go. An unknown selector ends the call without a
            // message.
            if (std::fabs((*col)(n + 1) - (*col)(n)) < kTolerance) remove(n);
        }
    });
}

void Dou3Array::removeTooBigValue(int which, double limit)
{
    boxed("removeTooBigValue", [&] {
        const int last = uBound();
        Array<double>* col = column(which);
        if (!col) {
            platform().messageBox(QStringLiteral(
                "Dou3Array.removeTooBigValuepassed an out of bounds value for <which> array"));
            return;
        }
        // Backward for the same reason as removeAdjacentSameValue: with limit 10, a value of
        // 10.00000005 stays and 10.001 goes.
        for (int n = last; n >= 0; --n)
            if (limit + kTolerance < (*col)(n)) remove(n);
    });
}

// --- Dump files

namespace {

QString dumpText(Dou3Array& d, const QStringList& heading, int last)
{
    const QChar tab = u'\t';
    // Heading lines come first, then one line per row holding the index and the three values,
    // tab-separated; last -1 gives the heading alone.
    QString text = heading.join(kLineEnd) + kLineEnd;
    for (int i = 0; i <= last; ++i)
        text += formatNumber(i, QStringLiteral("#")) + tab + formatNumber(d.ar1(i), kWide) + tab +
                formatNumber(d.ar2(i), kWide) + tab + formatNumber(d.ar3(i), kWide) + kLineEnd;
    return text;
}

// The column-label line shared by the three dump operations.
const QString kColumns = QStringLiteral("index\tDou1\tDou2\tDou3");

} // namespace

void Dou3Array::diskAllDebug()
{
    boxed("diskAllDebug", [&] {
        const QString folder = DumpFile::debugFolder();
        // The file name is built from the "_D3A_" tag and sNameForDebug; rows 0 to uBound follow a
        // heading of the class name, the debug name and the column labels.
        const QString name = PointListDump::fileName(7, QStringLiteral("_D3A_"), sNameForDebug, 35);
        PointListDump::write(folder, name,
                             dumpText(*this, {kOwner, sNameForDebug, kColumns}, uBound()));
    });
}

void Dou3Array::diskAllDebugLimited(int lastRow)
{
    boxed("diskAllDebugLimited", [&] {
        const QString folder = DumpFile::debugFolder();
        const QString name =
            PointListDump::fileName(4, QStringLiteral("_Dou3Array_"), sNameForDebug, 35);
        // min caps the last row at the list's end, so a large lastRow dumps every row and a
        // negative one only the heading.
        PointListDump::write(
            folder, name,
            dumpText(*this, {kOwner, sNameForDebug, kColumns}, std::min(uBound(), lastRow)));
    });
}

void Dou3Array::diskAllDebugMessage(const QString& message, const QString& label1,
                                    const QString& label2, const QString& label3)
{
    boxed("diskAllDebugMessage", [&] {
        const QString folder = DumpFile::debugFolder();
        // Its files have always carried "_Dou4Array_"; the name stays for whoever looks for them.
        const QString name =
            PointListDump::fileName(4, QStringLiteral("_Dou4Array_"), sNameForDebug, 35);
        // The caller's labels follow the fixed column line, and message sits between the debug
        // name and that line.
        const QString labels = QStringLiteral("index\t") + label1 + u'\t' + label2 + u'\t' + label3;
        PointListDump::write(
            folder, name,
            dumpText(*this, {kOwner, sNameForDebug, message, kColumns, labels}, uBound()));
    });
}

// --- Message displays

void Dou3Array::displayAll()
{
    boxed("displayAll", [&] {
        const int last = uBound();
        // An empty list gets a notice instead of a blank box.
        if (last == -1) {
            platform().messageBox(QStringLiteral("No data in the Dou3Array"));
            return;
        }
        QString text;
        // Rows are joined by carriage returns into one message.
        for (int i = 0; i <= last; ++i)
            text += rowText(*this, i, kWide) + u'\r';
        platform().messageBox(text);
    });
}

void Dou3Array::displayFirst(int n)
{
    oneLine("displayFirst", [&] {
        // An n at or below 0 gives last -1, so an empty box is still shown; n 3 shows rows 0 to 2,
        // and an n beyond the list shows every row.
        const int last = std::min(uBound(), std::max(n, 0) - 1);
        QString text;
        for (int i = 0; i <= last; ++i)
            text += rowText(*this, i, kWhole) + kLineEnd;
        platform().messageBox(text);
    });
}

void Dou3Array::displayLast(int n)
{
    oneLine("displayLast", [&] {
        const int last = uBound();
        // Computed wide, so that a count far below 0 starts past the end.
        const int first = int(std::clamp<std::int64_t>(std::int64_t(last) - n, 0, last + 1));
        QString text;
        for (int i = first; i <= last; ++i)
            text += rowText(*this, i, kWhole) + kLineEnd;
        platform().messageBox(text);
    });
}

void Dou3Array::displayMid(int from, int to)
{
    boxed("displayMid", [&] {
        const int first = MathMethods::riMax(0, from);
        const int last = MathMethods::riMin(to, uBound());
        const int start = MathMethods::riMin(first, last);
        // A negative last row (an empty list, or a negative `to`) fails at the first read.
        QString text;
        // Rows are joined by carriage returns, as in displayAll.
        for (int i = start; i <= last; ++i)
            text += rowText(*this, i, kWide) + u'\r';
        platform().messageBox(text);
    });
}

void Dou3Array::displayOneAfterAnother(int n)
{
    oneLine("displayOneAfterAnother", [&] {
        // Unlike displayFirst, a count below 1 shows nothing at all; otherwise each row up to n
        // gets its own message box.
        if (n < 1) return;
        const int last = std::min(uBound(), n - 1);
        for (int i = 0; i <= last; ++i)
            platform().messageBox(rowText(*this, i, kWhole));
    });
}

} // namespace vp
