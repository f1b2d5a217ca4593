#pragma once
// A list of two-value rows (x and y of an outline point, in millimetres): two parallel columns
// addressed by one 0-based row. Lists are shared objects held as Ref<Dou2Array>. Every operation
// catches its own failures, reports them and returns its default, so a caller goes on.
#include "platform/Array.h"
#include "platform/Ref.h"

#include <QString>

namespace vp {

class Dou2Array
{
  public:
    Array<double> ar1;
    Array<double> ar2;
    QString sNameForDebug;

    Dou2Array() = default;
    // upperBound + 1 rows of (0, 0).
    explicit Dou2Array(int upperBound);
    virtual ~Dou2Array() = default;
    // A list is shared, never copied by value: use cloneMe or the copy operations.
    Dou2Array(const Dou2Array&) = delete;
    Dou2Array& operator=(const Dou2Array&) = delete;

    virtual void append(double value1, double value2);
    virtual void appendAnotherToMe(const Ref<Dou2Array>& other);
    // Makes `target` a copy of this list.
    virtual void cloneMe(const Ref<Dou2Array>& target);
    virtual void copyAnotherDifferentSizeIntoMe(const Ref<Dou2Array>& other);
    virtual void copyAnotherIntoMe(const Ref<Dou2Array>& other);
    virtual void copyIntoMe(int which, const Array<double>& values);
    virtual void copyToInternal(int destination, int source);
    virtual double get(int which, int index);
    virtual double get1(int index);
    virtual double get2(int index);
    virtual void insert(int index, double value1, double value2);
    virtual void myRedim(int newUBound);
    virtual int numElement();
    virtual void remove(int index);
    virtual void reverse();
    virtual void set(int index, double value1, double value2);
    virtual void set1(int index, double value);
    virtual void set2(int index, double value);
    virtual void swap(int a, int b);
    virtual int uBound();

    // --- Search, ordering and filtering. A row result is -1 for none.
    // First row whose ar1 (ar2) lies within 1e-6 of value.
    virtual int hasThisValue_ar1(double value);
    virtual int hasThisValue_ar2(double value);
    // Lowest other row whose ar1 (ar2) lies within 1e-6 of that of `row`.
    virtual int sameAsMe_ar1(int row);
    virtual int sameAsMe_ar2(int row);
    // Moves `row` to its place among the other rows, taken as ascending by ar1; returns where
    // it ended.
    virtual int putMeInOrder(int row);
    // Orders all rows ascending by ar1 (not stable).
    virtual void sort();
    // Drops each row that equals the next one in both columns (within 1e-5).
    virtual void removeAdjacentSameValue();
    // Drops each row whose ar1 (ar2) exceeds limit + 1e-5.
    virtual void removeTooBigValue_ar1(double limit);
    virtual void removeTooBigValue_ar2(double limit);

    // --- Dump files of the rows, for diagnosis: tab-separated text in "ZenkDeBug" on the
    // Desktop (diskAllDebug) or in "DeBug" (the others).
    virtual void diskAllDebug();
    // Rows 0 to the smaller of uBound and `lastRow`.
    virtual void diskAllDebugLimited(int lastRow);
    // All rows, under `message` and a line of column labels.
    virtual void diskAllDebugMessage(const QString& message, const QString& label1,
                                     const QString& label2);

    // --- Message displays of the rows, for diagnosis.
    virtual void displayAll();
    virtual void displayFirst(int n);
    virtual void displayLast(int n);
    virtual void displayOneAfterAnother();
};

} // namespace vp
