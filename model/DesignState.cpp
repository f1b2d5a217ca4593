#include "model/DesignState.h"

#include "platform/Report.h"

#include <exception>

namespace vp {

namespace {

// Resizes both arrays to n lists and gives every slot a list of its own.
void freshLists(Array<Ref<Dou2Array>>& first, Array<Ref<Dou2Array>>& second, int n)
{
    first.redim(n - 1);
    second.redim(n - 1);
    for (int i = 0; i <= n - 1; ++i) {
        first(i) = std::make_shared<Dou2Array>();
        second(i) = std::make_shared<Dou2Array>();
    }
}

Ref<Dou3Array> copyOf(const Ref<Dou3Array>& list)
{
    if (!list) return nullptr;
    auto copy = std::make_shared<Dou3Array>();
    copy->ar1 = list->ar1;
    copy->ar2 = list->ar2;
    copy->ar3 = list->ar3;
    return copy;
}

// Keeps `live` the same object (others hold it) and gives it the rows of `loaded`.
void takeRows(Ref<Dou3Array>& live, const Ref<Dou3Array>& loaded)
{
    if (!loaded) return;
    if (!live) {
        live = copyOf(loaded);
        return;
    }
    live->ar1 = loaded->ar1;
    live->ar2 = loaded->ar2;
    live->ar3 = loaded->ar3;
}

} // namespace

void DesignState::instantiateShell(int n)
{
    try {
        freshLists(xSecHullShell, xSecDeckShell, n);
    } catch (const std::exception&) {
        report::boxedMethod(report::Owner::Class, QStringLiteral("winMain"),
                            QStringLiteral("instantiateShell"));
    }
}

void DesignState::instantiateSkin(int n)
{
    try {
        freshLists(xSecHullSkin, xSecDeckSkin, n);
    } catch (const std::exception&) {
        report::boxedMethod(report::Owner::Class, QStringLiteral("winMain"),
                            QStringLiteral("instantiateSkin"));
    }
}

DesignState designStateForLoad(const DesignState& live)
{
    DesignState copy = live;
    copy.profile_Pos_Ht_Dpth = copyOf(live.profile_Pos_Ht_Dpth);
    copy.profileHoldBow = copyOf(live.profileHoldBow);
    copy.profileHoldStern = copyOf(live.profileHoldStern);
    return copy;
}

void adoptLoadedDesign(DesignState& live, const DesignState& loaded)
{
    live.crossSecOrProfile = loaded.crossSecOrProfile;
    live.sKayakName = loaded.sKayakName;
    live.sCreateDateTime = loaded.sCreateDateTime;
    live.fSkin = loaded.fSkin;
    live.numberXSEC = loaded.numberXSEC;
    live.leftmostProfilePoint = loaded.leftmostProfilePoint;
    live.xSecPosition = loaded.xSecPosition;
    live.xSecHullShell = loaded.xSecHullShell;
    live.xSecDeckShell = loaded.xSecDeckShell;
    live.xSecHullSkin = loaded.xSecHullSkin;
    live.xSecDeckSkin = loaded.xSecDeckSkin;
    takeRows(live.profile_Pos_Ht_Dpth, loaded.profile_Pos_Ht_Dpth);
    takeRows(live.profileHoldBow, loaded.profileHoldBow);
    takeRows(live.profileHoldStern, loaded.profileHoldStern);
}

} // namespace vp
