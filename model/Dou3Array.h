#pragma once
// A list of three-value rows (position, height and depth of a profile point, in millimetres):
// three parallel columns addressed by one 0-based row. Lists are shared objects held as
// Ref<Dou3Array>. Every operation catches its own failures, reports them and returns its
// default, so a caller goes on.
#include "platform/Array.h"
#include "platform/Ref.h"

#include <QString>

namespace vp {

class Dou3Array {
public:
    Array<double> ar1;
    Array<double> ar2;
    Array<double> ar3;
    QString sNameForDebug;

    Dou3Array() = default;
    // upperBound + 1 rows of (0, 0, 0).
    explicit Dou3Array(int upperBound);
    virtual ~Dou3Array() = default;
    // A list is shared, never copied by value: use the copy operations.
    Dou3Array(const Dou3Array&) = delete;
    Dou3Array& operator=(const Dou3Array&) = delete;

    virtual void append(double value1, double value2, double value3);
    virtual void appendAnotherToMe(const Ref<Dou3Array>& other);
    virtual void copyAnotherDifferentSizeIntoMe(const Ref<Dou3Array>& other);
    virtual void copyAnotherIntoMe(const Ref<Dou3Array>& other);
    virtual void copyIntoMe(int which, const Array<double>& values);
    virtual void copyToInternal(int destination, int source);
    // Drops one column: the later columns move down and ar3 becomes zeros.
    virtual void deleteAnArrayAndFillGap(int which);
    virtual double get(int which, int index);
    virtual double get1(int index);
    virtual double get2(int index);
    virtual double get3(int index);
    virtual void insert(int index, double value1, double value2, double value3);
    virtual void myRedim(int newUBound);
    virtual void remove(int index);
    virtual void reverse();
    virtual void set(int index, double value1, double value2, double value3);
    virtual void set1(int index, double value);
    virtual void set2(int index, double value);
    virtual void set3(int index, double value);
    virtual void setSpecificArray(int which, int index, double value);
    virtual void swap(int a, int b);
    virtual int uBound();
};

} // namespace vp
