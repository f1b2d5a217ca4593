#pragma once
// The loaded design: what the print-file reader fills and the preview and printing read.
// winMain holds one (it inherits it, so the members are reached by their own names). The
// printer properties live in PrinterState beside it.
#include "model/Dou2Array.h"
#include "model/Dou3Array.h"
#include "platform/Array.h"
#include "platform/Ref.h"

#include <QString>

namespace vp {

// How far a printed drawing reaches over every outline it draws (a station's shell and skin, a
// profile's deck and keel line), in millimetres from the drawing's origin: its highest and
// lowest point (heights above the waterline positive) and its leftmost and rightmost point. A
// station, mirrored about its centre line, reaches as far to the left as to the right.
struct DrawingExtremes
{
    double top = 0.0;
    double bottom = 0.0;
    double left = 0.0;
    double right = 0.0;
    bool operator==(const DrawingExtremes&) const = default;
};

struct DesignState
{
    // Loaded-file kind: -1 none, 0 cross-sections, 1 bow profile, 2 stern profile, 3 both.
    // 0 until the window's Open event sets -1.
    int crossSecOrProfile = 0;
    // Extents of the station or profile being drawn, in millimetres.
    double currentDeckHt = 0.0;
    double currentHullDepth = 0.0;
    double currentSeamHalfWidth = 0.0;
    double currentSeamHt = 0.0;
    // The extremes of the station or profile being printed: its sheets are laid out by these,
    // its grid and circles by the extents above.
    DrawingExtremes currentExtremes;
    QString defaultPrinterName; // kept for the printer choice; nothing uses it yet
    // True when the cross-section file carries skin points (its line 4 is "SKIN YES").
    bool fSkin = false;
    // The station shown in the preview.
    int indexShowCrossSec = 0;
    // The shift of the last shifted profile, in whole centimetres.
    int leftmostProfilePoint = 0;
    // Extents over all stations, so that every station previews at the same scale.
    double maxDeckHt = 0.0;
    double maxHullDepth = 0.0;
    double maxSeamHalfWth = 0.0;
    // Station count of the last cross-section file.
    int numberXSEC = 0;
    // The two profiles of a bow-and-stern file; the Open event makes them.
    Ref<Dou3Array> profileHoldBow;
    Ref<Dou3Array> profileHoldStern;
    // Length of the working profile, whole millimetres.
    int profileLength = 0;
    // The working profile (position, height, depth in mm) that preview and printing use.
    Ref<Dou3Array> profile_Pos_Ht_Dpth;
    QString sCreateDateTime;
    QString sKayakName;
    // One outline list per station (x from the centre line, height; mm).
    Array<Ref<Dou2Array>> xSecDeckShell;
    Array<Ref<Dou2Array>> xSecDeckSkin;
    Array<Ref<Dou2Array>> xSecHullShell;
    Array<Ref<Dou2Array>> xSecHullSkin;
    // Station positions, whole numbers in the file's own units.
    Array<int> xSecPosition;

    // Give the hull and deck shell arrays n new, empty lists each (the skin arrays are left).
    void instantiateShell(int n);
    // The same for the hull and deck skin arrays.
    void instantiateSkin(int n);
};

// A copy of `live` for a load to read into: the three profile lists are copied too, so the
// load never touches the live ones; the station arrays share their lists, which a load only
// replaces, never writes into.
DesignState designStateForLoad(const DesignState& live);

// Makes a complete load the live design: everything a load writes goes over. The three live
// profile lists stay the same objects and take the loaded rows.
void adoptLoadedDesign(DesignState& live, const DesignState& loaded);

} // namespace vp
