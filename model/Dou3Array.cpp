#include "model/Dou3Array.h"

#include "platform/Platform.h"
#include "platform/Report.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vp {

namespace {

const QString kOwner = QStringLiteral("Dou3Array");

// The boxed report: the operations that reshape or copy the list.
template <class F>
void boxed(const char* method, F&& body)
{
    try {
        body();
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kOwner, QString::fromLatin1(method));
    }
}

// The one-line report, a message box alone: the element accessors and the row exchanges.
template <class R, class F>
R oneLine(const char* method, R fallback, F&& body)
{
    try {
        return body();
    } catch (...) {
        report::singleLine(kOwner, QString::fromLatin1(method), /*withLog=*/false);
        return fallback;
    }
}

template <class F>
void oneLine(const char* method, F&& body)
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
    if (u < -1 || u >= std::numeric_limits<int>::max())
        throw OutOfBoundsException(QStringLiteral("Upper bound %1 out of range").arg(u));
}

bool has(const Array<double>& a, int i) { return i >= 0 && i <= a.uBound(); }

} // namespace

Dou3Array::Dou3Array(int upperBound)
{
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
        const int m = std::min(uBound(), values.uBound());
        Array<double>* col = which == 1 ? &ar1 : which == 2 ? &ar2 : which == 3 ? &ar3 : nullptr;
        if (!col) return;
        for (int i = 0; i <= m; ++i)
            (*col)(i) = values(i);
    });
}

void Dou3Array::copyToInternal(int destination, int source)
{
    boxed("copyToInternal", [&] {
        if (destination == source) return;
        auto column = [this](int which) -> Array<double>* {
            return which == 1 ? &ar1 : which == 2 ? &ar2 : which == 3 ? &ar3 : nullptr;
        };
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
        for (int k = which; k <= 2; ++k)
            copyToInternal(k, k + 1);
        ar3.clear();
        ar3.redim(uBound());
    });
}

double Dou3Array::get(int which, int index)
{
    return oneLine("get", 0.0, [&] {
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
        for (int i = 0; i <= u / 2; ++i)
            swap(i, u - i);
    });
}

void Dou3Array::set(int index, double value1, double value2, double value3)
{
    oneLine("set", [&] {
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
        switch (which) {
        case 1: set1(index, value); break;
        case 2: set2(index, value); break;
        case 3: set3(index, value); break;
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
    return oneLine("uBound", 0, [&] { return ar1.uBound(); });
}

} // namespace vp
