#pragma once
// A 0-based growable array whose every element access is checked: an index outside 0 .. uBound()
// throws OutOfBoundsException, so a bad index becomes a reported failure instead of undefined
// behaviour. An empty array has an upper bound of -1.
#include "platform/Exceptions.h"

#include <initializer_list>
#include <limits>
#include <vector>

namespace vp {

template <class T>
class Array {
public:
    Array() = default;
    // An array with upper bound `ubound` (ubound + 1 default elements).
    explicit Array(int ubound) { redim(ubound); }
    Array(std::initializer_list<T> values) : m_v(values) {}

    int uBound() const { return static_cast<int>(m_v.size()) - 1; }
    int count() const { return static_cast<int>(m_v.size()); }
    bool isEmpty() const { return m_v.empty(); }

    T& operator()(int i) { return m_v[checked(i)]; }
    const T& operator()(int i) const { return m_v[checked(i)]; }
    T& operator[](int i) { return m_v[checked(i)]; }
    const T& operator[](int i) const { return m_v[checked(i)]; }
    T& at(int i) { return m_v[checked(i)]; }
    const T& at(int i) const { return m_v[checked(i)]; }

    // Resize to upper bound `ubound`, keeping the elements that remain; new ones are T().
    void redim(int ubound)
    {
        // The count ubound + 1 must itself be an int.
        if (ubound < -1 || ubound >= std::numeric_limits<int>::max())
            throw OutOfBoundsException(QStringLiteral("Redim to %1").arg(ubound));
        m_v.resize(static_cast<std::size_t>(ubound + 1));
    }
    void append(const T& value)
    {
        if (m_v.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max()))
            throw OutOfBoundsException(QStringLiteral("Array is full"));
        m_v.push_back(value);
    }
    // Insert before index i, 0 .. uBound() + 1; later elements move up.
    void insert(int i, const T& value)
    {
        if (i < 0 || i > count())
            throw OutOfBoundsException(QStringLiteral("Insert at %1").arg(i));
        if (m_v.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max()))
            throw OutOfBoundsException(QStringLiteral("Array is full"));
        m_v.insert(m_v.begin() + i, value);
    }
    // Remove index i; later elements move down.
    void remove(int i) { m_v.erase(m_v.begin() + checked(i)); }
    void clear() { m_v.clear(); }

    bool operator==(const Array& other) const = default;

    auto begin() { return m_v.begin(); }
    auto end() { return m_v.end(); }
    auto begin() const { return m_v.begin(); }
    auto end() const { return m_v.end(); }
    std::vector<T>& raw() { return m_v; }
    const std::vector<T>& raw() const { return m_v; }

private:
    std::size_t checked(int i) const
    {
        if (i < 0 || i > uBound())
            throw OutOfBoundsException(
                QStringLiteral("Index %1 outside 0 to %2").arg(i).arg(uBound()));
        return static_cast<std::size_t>(i);
    }

    std::vector<T> m_v;
};

} // namespace vp
