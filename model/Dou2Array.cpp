#include "model/Dou2Array.h"

#include "platform/Platform.h"
#include "platform/Report.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vp {

namespace {

const QString kOwner = QStringLiteral("Dou2Array");

// Runs `body`; any failure becomes the one-line report of `method` and the fallback result.
template <class R, class F>
R guarded(const char* method, R fallback, F&& body)
{
    try {
        return body();
    } catch (...) {
        report::singleLine(kOwner, QString::fromLatin1(method));
        return fallback;
    }
}

template <class F>
void guarded(const char* method, F&& body)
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
    if (u < -1 || u >= std::numeric_limits<int>::max())
        throw OutOfBoundsException(QStringLiteral("Upper bound %1 out of range").arg(u));
}

bool has(const Array<double>& a, int i) { return i >= 0 && i <= a.uBound(); }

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
        const std::int64_t last = std::int64_t(u) + v + 1;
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
    return guarded("uBound", 0, [&] { return ar1.uBound(); });
}

} // namespace vp
