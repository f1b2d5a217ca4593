#pragma once
// A list of three-value rows (position, height and depth of a profile point, in millimetres):
// three parallel columns addressed by one 0-based row. Lists are shared objects held as
// Ref<Dou3Array>. Every operation catches its own failures, reports them and returns its
// default, so a caller goes on.
#include "platform/Array.h"
#include "platform/Ref.h"

#include <QString>

namespace vp {

class Dou3Array
{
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

    // --- Search, ordering and filtering. A row result is -1 for none; `which` picks a column.
    // First row whose chosen column lies within 1e-7 of value.
    virtual int hasThisValue(double value, int which);
    virtual int hasThisValue_ar1(double value);
    virtual int hasThisValue_ar2(double value);
    virtual int hasThisValue_ar3(double value);
    // Lowest other row whose chosen column lies within 1e-7 of that of `row`.
    virtual int sameAsMe(int which, int row);
    // Moves `row` to its place among the other rows, taken as ascending by ar1, comparing keys
    // in single precision; returns where it ended.
    virtual int putMeInOrder(int row);
    // Orders all rows ascending by ar1 (not stable).
    virtual void sort();
    // Drops each row that equals the next one in all columns (in the chosen one), within 1e-7.
    virtual void removeAdjacentSameValue();
    virtual void removeAdjacentSameValueWhich(int which);
    // Drops each row whose chosen column exceeds limit + 1e-7.
    virtual void removeTooBigValue(int which, double limit);

    // --- Dump files of the rows, for diagnosis: tab-separated text in "DeBug".
    virtual void diskAllDebug();
    // Rows 0 to the smaller of uBound and `lastRow`.
    virtual void diskAllDebugLimited(int lastRow);
    // All rows, under `message` and a line of column labels.
    virtual void diskAllDebugMessage(const QString& message, const QString& label1,
                                     const QString& label2, const QString& label3);

    // --- Message displays of the rows, for diagnosis.
    virtual void displayAll();
    virtual void displayFirst(int n);
    virtual void displayLast(int n);
    virtual void displayMid(int from, int to);
    virtual void displayOneAfterAnother(int n);

  private:
    // The column a selector names, or nullptr for any selector but 1, 2 and 3.
    Array<double>* column(int which);
};

} // namespace vp
