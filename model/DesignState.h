#pragma once
// The design the window holds: what a print file loads (one value, LoadedDesign) and the
// preview and drawing values worked out from it. The window owns one DesignState; a load reads
// into a copy of the loaded part and the window takes that copy whole once all of it has been
// read. The printer properties live in PrinterState beside it.
#include "model/Dou2Array.h"
#include "model/Dou3Array.h"
#include "platform/Array.h"
#include "platform/Ref.h"

#include <QString>

namespace vp {

// One of the design's three profile lists. Whoever reads the list may hold on to it, so the
// design keeps the same object for as long as it has one: copying gives the copy a list of its
// own with the same rows, and assigning gives this list the other's rows. A load reads into a
// copy, and assigning the copy back leaves every live list where it was. Nil until the window's
// Open event makes it.
class ProfileList
{
  public:
    ProfileList() = default;
    // Holds `list` itself (Nil for none).
    explicit ProfileList(Ref<Dou3Array> list) : m_list(std::move(list)) {}
    ProfileList(const ProfileList& other);
    ProfileList(ProfileList&& other) noexcept = default;
    // This list takes the rows of `other`; where either side has no list, this side holds what
    // the other does (a list with its rows, or Nil). There is no moving assignment on purpose:
    // assigning from a temporary copies the rows too, so the held list stays.
    ProfileList& operator=(const ProfileList& other);
    ~ProfileList() = default;

    // A new, empty list in place of the one held.
    void makeNew() { m_list = std::make_shared<Dou3Array>(); }
    // The list; NilObjectException when there is none.
    Dou3Array& rows() const { return deref(m_list); }
    Dou3Array& operator*() const { return rows(); }
    Dou3Array* operator->() const { return &rows(); }
    const Ref<Dou3Array>& ref() const { return m_list; }
    explicit operator bool() const { return m_list != nullptr; }
    // The same rows, or both Nil.
    bool operator==(const ProfileList& other) const;

  private:
    Ref<Dou3Array> m_list;
};

// What a print file loads, with the window's Open event (the kind, the profile lists) and the
// Bow and Stern choice (the working profile) as its only other writers. It is one value, copied
// and assigned whole, so nothing a load reads can be left behind.
struct LoadedDesign
{
    // Loaded-file kind: -1 none, 0 cross-sections, 1 bow profile, 2 stern profile, 3 both.
    // 0 until the window's Open event sets -1.
    int crossSecOrProfile = 0;
    QString sKayakName;
    QString sCreateDateTime;
    // True when the cross-section file carries skin points (its line 4 is "SKIN YES").
    bool fSkin = false;
    // Station count of the last cross-section file.
    int numberXSEC = 0;
    // Station positions, whole numbers in the file's own units.
    Array<int> xSecPosition;
    // One outline list per station (x from the centre line, height; mm). A copy shares the
    // lists: a load only replaces them, never writes into them.
    Array<Ref<Dou2Array>> xSecHullShell;
    Array<Ref<Dou2Array>> xSecDeckShell;
    Array<Ref<Dou2Array>> xSecHullSkin;
    Array<Ref<Dou2Array>> xSecDeckSkin;
    // The working profile (position, height, depth in mm) that preview and printing use.
    ProfileList profile_Pos_Ht_Dpth;
    // The two profiles of a bow-and-stern file.
    ProfileList profileHoldBow;
    ProfileList profileHoldStern;
    // The shift of the last shifted profile, in whole centimetres.
    int leftmostProfilePoint = 0;

    // Give the hull and deck shell arrays n new, empty lists each (the skin arrays are left).
    void instantiateShell(int n);
    // The same for the hull and deck skin arrays.
    void instantiateSkin(int n);

    // Equal: every value, the same station lists and profile lists with the same rows.
    bool operator==(const LoadedDesign&) const = default;
};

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
    // What the last print file loaded.
    LoadedDesign loaded;

    // The station shown in the preview.
    int indexShowCrossSec = 0;
    // Extents over all stations, so that every station previews at the same scale.
    double maxDeckHt = 0.0;
    double maxHullDepth = 0.0;
    double maxSeamHalfWth = 0.0;

    // Extents of the station or profile being drawn, in millimetres.
    double currentDeckHt = 0.0;
    double currentHullDepth = 0.0;
    double currentSeamHalfWidth = 0.0;
    double currentSeamHt = 0.0;
    // Length of the working profile, whole millimetres.
    int profileLength = 0;
    // The extremes of the station or profile being printed: its sheets are laid out by these,
    // its grid and circles by the extents above.
    DrawingExtremes currentExtremes;

    QString defaultPrinterName; // kept for the printer choice; nothing uses it yet
};

} // namespace vp
