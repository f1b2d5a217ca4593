// The print-file reader under libFuzzer: whatever bytes a file holds, reading them into a fresh
// design must end either in a whole design or in a RuntimeException that the window reports,
// never in a crash, a hang, undefined behaviour or memory out of proportion to the file.
#include "model/PrintFileReader.h"
#include "platform/testing/FakePlatform.h"

#include <cstdint>
#include <cstdlib>

using namespace vp;

namespace {

// A read that ended normally left a design the window can preview and print: every list a
// station or profile needs, of matching lengths.
bool whole(const PrintFileRead& read, LoadedDesign& s)
{
    if (read.kind == PrintFileKind::CrossSection) {
        const int last = s.numberXSEC - 1;
        if (last < 0 || s.xSecPosition.uBound() != last || s.xSecHullShell.uBound() != last ||
            s.xSecDeckShell.uBound() != last)
            return false;
        for (int i = 0; i <= last; ++i) {
            if (!s.xSecHullShell(i) || !s.xSecDeckShell(i)) return false;
            if (s.fSkin && (!s.xSecHullSkin(i) || !s.xSecDeckSkin(i) ||
                            s.xSecHullSkin(i)->uBound() != s.xSecHullShell(i)->uBound() ||
                            s.xSecDeckSkin(i)->uBound() != s.xSecDeckShell(i)->uBound()))
                return false;
        }
        return s.crossSecOrProfile == 0;
    }
    if (read.kind == PrintFileKind::Profile) {
        const int last = s.profileHoldBow->uBound();
        return s.profileHoldStern->uBound() == last && s.profile_Pos_Ht_Dpth->uBound() == last;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The scripted platform: the reader's message boxes are recorded, never shown.
    static FakePlatform* const silent = new FakePlatform();
    silent->clear();

    LoadedDesign s;
    s.profile_Pos_Ht_Dpth.makeNew();
    s.profileHoldBow.makeNew();
    s.profileHoldStern.makeNew();
    PrintFileRead read;
    try {
        read = readPrintFile(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), s);
    } catch (const std::exception&) {
        return 0; // a reported fault of the file
    }
    if (!whole(read, s)) std::abort();
    return 0;
}
