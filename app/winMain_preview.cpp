// The control states after a file choice, the station slider with Prior and Next, the Bow and
// Stern choice, and the checks and extents of the station and profile previews.
#include "app/Decorations.h"
#include "app/winMain.h"

#include "platform/Platform.h"
#include "platform/Report.h"
#include "preview/PreviewDrawing.h"
#include "preview/StationNavigation.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSlider>

#include <cmath>

namespace vp {

namespace {

const QString kWinMain = QStringLiteral("winMain");

} // namespace

void winMain::showStation(int index)
{
    deref(labLocXS()).setText(QString::number(m_design.loaded.xSecPosition(index)));
    m_design.indexShowCrossSec = index;
    ShowX_Sec(index);
}

void winMain::enableSteps()
{
    const int shown = m_design.indexShowCrossSec;
    deref(pbSlidePrior()).setEnabled(shown != 0);
    deref(pbSlideNext()).setEnabled(shown != m_design.loaded.xSecPosition.uBound());
}

// Prior and Next move the slider onto the station they chose, and the slider's handler shows
// it. A station that shares its position with the one shown leaves the value as it is, so no
// value change follows: it is shown here.
void winMain::stepTo(int index)
{
    QSlider& slider = deref(slLocXS());
    const int position = m_design.loaded.xSecPosition(index);
    if (slider.value() != position) {
        slider.setValue(position);
        return;
    }
    showStation(index);
    enableSteps();
}

void winMain::UI_AfterSelection()
{
    try {
        const LoadedDesign& loaded = m_design.loaded;
        if (loaded.crossSecOrProfile == -1) {
            deref(labHelpCrossSection()).hide();
            deref(pbPrint()).hide();
            deref(pbPrintStern()).hide();
            deref(lzDescription()).setText(QString());
            deref(labHelpGridSize()).hide();
        } else {
            deref(labHelpCrossSection()).show();
            deref(ovGrid()).show();
            deref(ovPrint()).show();
            deref(pbPrint()).show();
            deref(labHelpGridSize()).show();
        }
        for (QWidget* w : std::initializer_list<QWidget*>{
                 labMinX_Sec(), labMaxX_Sec(), slLocXS(), labLocXS(), labLocation(),
                 rrSliderBackground(), pbSlidePrior(), pbSlideNext(), rbBow(), rbStern()})
            deref(w).hide();
        // Selecting Bow works as a click on it: it draws the first preview of a profile.
        deref(rbBow()).setChecked(true);
        rbBow_Action();
        deref(rbStern()).setChecked(false);

        const int n = loaded.xSecPosition.uBound();
        switch (loaded.crossSecOrProfile) {
        case -1:
            break;
        case 0:
            deref(pbPrint()).setText(QStringLiteral("Print Cross-Section"));
            deref(pbPrintStern()).hide();
            deref(slLocXS()).show();
            if (n == 0) {
                slLocXS()->hide();
                deref(labLocXS()).show();
                deref(labLocation()).show();
            } else {
                for (QWidget* w : std::initializer_list<QWidget*>{
                         slLocXS(), labLocXS(), labLocation(), labMinX_Sec(), labMaxX_Sec()})
                    deref(w).show();
                // The slider's two ends.
                const preview::PositionRange range = preview::positionRange(loaded.xSecPosition);
                deref(labMinX_Sec()).setText(QString::number(range.lowest));
                deref(labMaxX_Sec()).setText(QString::number(range.highest));
                deref(rrSliderBackground()).show();
                deref(pbSlidePrior()).show();
                deref(pbSlideNext()).show();
                // Off at the first station, which a file in order starts on.
                pbSlidePrior()->setEnabled(m_design.indexShowCrossSec != 0);
            }
            break;
        case 1:
            deref(pbPrint()).setText(QStringLiteral("Print Bow Profile"));
            deref(pbPrintStern()).hide();
            break;
        case 2:
            deref(pbPrint()).setText(QStringLiteral("Print Stern Profile"));
            deref(pbPrintStern()).hide();
            break;
        case 3:
            deref(pbPrint()).setText(QStringLiteral("Print Bow Profile"));
            deref(pbPrintStern()).show();
            deref(rbBow()).show();
            deref(rbStern()).show();
            break;
        default:
            platform().messageBox(QStringLiteral("Unexpected result: winMain.UI_AfterSelection"));
            break;
        }
    } catch (...) {
        report::boxedMethod(report::Owner::Window, kWinMain, QStringLiteral("UI_AfterSelection"));
    }
}

void winMain::slLocXS_ValueChanged()
{
    try {
        const Array<int>& positions = m_design.loaded.xSecPosition;
        const int shown = m_design.indexShowCrossSec;
        if (positions.uBound() >= 1) {
            // The station nearest the value, whatever the order and spacing of the stations;
            // evenly spaced ascending stations change over half way between two of them.
            const int index = preview::stationNearest(positions, deref(slLocXS()).value(), shown);
            if (deref(labLocXS()).text() != QString::number(positions(index)) || index != shown)
                showStation(index);
        }
        enableSteps();
    } catch (...) {
        report::boxedControlEvent(report::Owner::Window, kWinMain, QStringLiteral("slLocXS"),
                                  QStringLiteral("ValueChanged"));
    }
}

void winMain::pbSlidePrior_Action()
{
    try {
        int& shown = m_design.indexShowCrossSec;
        if (shown > 0) {
            --shown;
            stepTo(shown);
        } else {
            shown = 0;
        }
    } catch (...) {
        report::boxedControlEvent(report::Owner::Window, kWinMain, QStringLiteral("pbSlidePrior"),
                                  QStringLiteral("Action"));
    }
}

void winMain::pbSlideNext_Action()
{
    try {
        int& shown = m_design.indexShowCrossSec;
        if (shown < m_design.loaded.xSecPosition.uBound()) {
            ++shown;
            stepTo(shown);
        }
    } catch (...) {
        report::boxedControlEvent(report::Owner::Window, kWinMain, QStringLiteral("pbSlideNext"),
                                  QStringLiteral("Action"));
    }
}

void winMain::rbBow_Action()
{
    try {
        ShowProfile();
    } catch (...) {
        report::boxedControlEvent(report::Owner::Window, kWinMain, QStringLiteral("rbBow"),
                                  QStringLiteral("Action"));
    }
}

void winMain::rbStern_Action()
{
    try {
        ShowProfile();
    } catch (...) {
        report::boxedControlEvent(report::Owner::Window, kWinMain, QStringLiteral("rbStern"),
                                  QStringLiteral("Action"));
    }
}

void winMain::Event_Resized()
{
    // A drawing that failed says so when it is asked for, not again at every step of a resize.
    const QScopedValueRollback<bool> redrawing(m_redrawingForResize, true);
    try {
        // The canvases have their new sizes: draw what is shown again to fit them.
        const int kind = m_design.loaded.crossSecOrProfile;
        if (kind == 1 || kind == 2 || kind == 3)
            ShowProfile();
        else if (kind == 0)
            ShowX_Sec(m_design.indexShowCrossSec);
    } catch (...) {
        report::emitReport(QStringLiteral("Exception: winMain: Resized"),
                           {QStringLiteral("--- Exception ---"),
                            report::ownerLine(report::Owner::Window, kWinMain),
                            QStringLiteral("EVENT NAME: Resized"),
                            QStringLiteral("winMain.Resized")});
    }
}

winMain::PreviewItem winMain::previewedProfile() const
{
    const int kind = m_design.loaded.crossSecOrProfile;
    const bool stern = kind == 2 || (kind == 3 && !deref(rbBow()).isChecked());
    return {kind, stern ? 2 : 1};
}

void winMain::previewFailed(const PreviewItem& item, const QString& method, const QString& reason)
{
    // Nothing of another station or file may stay under a location that names this one.
    preview::clearBoth(deref(cnShow()), deref(cnShowCase()));
    const bool toldAlready = m_redrawingForResize && m_failedPreview == item;
    m_failedPreview = item;
    if (toldAlready)
        report::emitReport(QStringLiteral("Exception - winMain.") + method, {});
    else
        report::boxedMethod(report::Owner::Window, kWinMain, method, reason);
}

void winMain::previewTooFar(const PreviewItem& item, const QString& method, const QString& reason)
{
    if (!m_toldTooFar.contains(reason)) {
        m_toldTooFar << reason;
        // Told now, even while the window is resized.
        m_failedPreview.reset();
        previewFailed(item, method, reason);
        return;
    }
    preview::clearBoth(deref(cnShow()), deref(cnShowCase()));
    m_failedPreview = item;
    report::emitReport(QStringLiteral("Exception - winMain.") + method, {});
}

void winMain::ShowX_Sec(int which)
{
    const PreviewItem item{0, which};
    try {
        const LoadedDesign& loaded = m_design.loaded;
        if (loaded.crossSecOrProfile != 0) return;
        if (which < 0 || which > loaded.xSecDeckShell.uBound()) {
            platform().messageBox(
                QStringLiteral("winMain.ShowX_Sec passed an out of range parameter. which = ") +
                QString::number(which));
            return;
        }
        if (m_printer.rezX != m_printer.rezY) {
            platform().messageBox(QStringLiteral(
                "winMain.ShowX_Sec assumes that rezX and rezY are the same. Problem."));
            return;
        }
        preview::eraseBoth(deref(cnShow()), deref(cnShowCase()));
        const std::optional<preview::StationExtents> extents = extentsEstablished(item);
        if (!extents) return;
        const QString tooFar = preview::stationsTooFar(m_design.loaded, *extents);
        if (!tooFar.isEmpty()) {
            previewTooFar(item, QStringLiteral("ShowX_Sec"), tooFar);
            return;
        }
        preview::drawCrossSection(m_design, which, deref(cnShow()), deref(cnShowCase()));
        m_failedPreview.reset();
    } catch (...) {
        previewFailed(item, QStringLiteral("ShowX_Sec"), report::caughtReason());
    }
}

void winMain::MaxHtWthEstablish()
{
    extentsEstablished({0, m_design.indexShowCrossSec});
}

std::optional<preview::StationExtents> winMain::extentsEstablished(const PreviewItem& item)
{
    try {
        if (m_design.loaded.crossSecOrProfile != 0) return preview::StationExtents{};
        const preview::StationExtents e = preview::stationExtents(m_design.loaded);
        m_design.maxDeckHt = e.maxDeckHt;
        m_design.maxHullDepth = e.maxHullDepth;
        m_design.maxSeamHalfWth = e.maxSeamHalfWth;
        return e;
    } catch (...) {
        // Without the common extents no station can be drawn to scale.
        previewFailed(item, QStringLiteral("MaxHtWthEstablish"), report::caughtReason());
        return std::nullopt;
    }
}

void winMain::ShowProfile()
{
    const PreviewItem item = previewedProfile();
    try {
        DesignState& d = m_design;
        const int kind = d.loaded.crossSecOrProfile;
        if (kind == -1 || kind == 0) return;
        if (kind == 3) BowSternProfileUse(deref(rbBow()).isChecked() ? 1 : 2);
        const preview::ProfileMeasures m =
            preview::profileMeasures(d.loaded.profile_Pos_Ht_Dpth.rows());
        d.currentDeckHt = m.deckHt;
        d.currentHullDepth = m.hullDepth;
        // A profile whose box the canvases cannot hold is not drawn; one that fits has a length
        // an Integer holds.
        const QString tooFar = preview::profileTooFar(m, item.item == 2 ? QStringLiteral("stern")
                                                                        : QStringLiteral("bow"));
        if (!tooFar.isEmpty()) {
            previewTooFar(item, QStringLiteral("ShowProfile"), tooFar);
            return;
        }
        d.profileLength = static_cast<int>(m.length);
        preview::drawProfile(m_design, deref(cnShow()), deref(cnShowCase()));
        m_failedPreview.reset();
    } catch (...) {
        previewFailed(item, QStringLiteral("ShowProfile"), report::caughtReason());
    }
}

} // namespace vp
