#pragma once
// Objects are shared, reference-counted values: Ref<T> holds one or is Nil. deref() turns a call
// on Nil into NilObjectException, which the caller's handler reports.
#include "platform/Exceptions.h"

#include <memory>

namespace vp {

template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
T& deref(const Ref<T>& p)
{
    if (!p) throw NilObjectException(QStringLiteral("Nil object"));
    return *p;
}

template <class T>
T& deref(T* p)
{
    if (!p) throw NilObjectException(QStringLiteral("Nil object"));
    return *p;
}

} // namespace vp
