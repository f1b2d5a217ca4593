/*
 * Gives ProfileList its copying rules and LoadedDesign its list-making steps. Copying or assigning
 * a ProfileList goes through copyOf and copyRows, so a list object already held is refilled rather
 * than replaced. The instantiate methods report any failure as a boxed winMain method.
 */
#include "model/DesignState.h"

#include "platform/Report.h"

namespace vp {

namespace {

// Resizes both arrays to n lists and gives every slot a list of its own.
void freshLists(Array<Ref<Dou2Array>>& first, Array<Ref<Dou2Array>>& second, int n)
{
    // redim takes the upper bound, so n-1 gives n slots; an n of 0 leaves both arrays empty.
    first.redim(n - 1);
    second.redim(n - 1);
    for (int i = 0; i <= n - 1; ++i) {
        first(i) = std::make_shared<Dou2Array>();
        second(i) = std::make_shared<Dou2Array>();
    }
}

void copyRows(Dou3Array& to, const Dou3Array& from)
{
    to.ar1 = from.ar1;
    to.ar2 = from.ar2;
    to.ar3 = from.ar3;
}

Ref<Dou3Array> copyOf(const Ref<Dou3Array>& list)
{
    if (!list) return nullptr;
    auto copy = std::make_shared<Dou3Array>();
    copyRows(*copy, *list);
    return copy;
}

} // namespace

ProfileList::ProfileList(const ProfileList& other) : m_list(copyOf(other.m_list)) {}

ProfileList& ProfileList::operator=(const ProfileList& other)
{
    if (this == &other) return *this;
    // When both sides have lists, the rows go into the list held, so anyone holding it sees them;
    // otherwise this side takes a fresh copy or Nil.
    if (m_list && other.m_list)
        copyRows(*m_list, *other.m_list);
    else
        m_list = copyOf(other.m_list);
    return *this;
}

bool ProfileList::operator==(const ProfileList& other) const
{
    // When either side is Nil, the two are equal only if both are.
    if (!m_list || !other.m_list) return m_list == other.m_list;
    return m_list->ar1 == other.m_list->ar1 && m_list->ar2 == other.m_list->ar2 &&
           m_list->ar3 == other.m_list->ar3;
}

void LoadedDesign::instantiateShell(int n)
{
    try {
        freshLists(xSecHullShell, xSecDeckShell, n);
    } catch (...) {
        report::boxedMethod(report::Owner::Class, QStringLiteral("winMain"),
                            QStringLiteral("instantiateShell"));
    }
}

void LoadedDesign::instantiateSkin(int n)
{
    try {
        freshLists(xSecHullSkin, xSecDeckSkin, n);
    } catch (...) {
        report::boxedMethod(report::Owner::Class, QStringLiteral("winMain"),
                            QStringLiteral("instantiateSkin"));
    }
}

} // namespace vp
