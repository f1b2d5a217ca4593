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
#include <QSlider>

#include <cmath>
#include <exception>
#include <limits>

namespace vp {

namespace {

const QString kWinMain = QStringLiteral("winMain");

// Labels station `index` with its own position and draws it.
void showStation(winMain& w, int index)
{
    deref(w.labLocXS()).setText(QString::number(w.xSecPosition(index)));
    w.indexShowCrossSec = index;
    w.ShowX_Sec(index);
}

void enableSteps(winMain& w)
{
    deref(w.pbSlidePrior()).setEnabled(w.indexShowCrossSec != 0);
    deref(w.pbSlideNext()).setEnabled(w.indexShowCrossSec != w.xSecPosition.uBound());
}

// Prior and Next move the slider onto the station they chose, and the slider's handler shows
// it. A station that shares its position with the one shown leaves the value as it is, so no
// value change follows: it is shown here.
void stepTo(winMain& w, int index)
{
    QSlider& slider = deref(w.slLocXS());
    const int position = w.xSecPosition(index);
    if (slider.value() != position) {
        slider.setValue(position);
        return;
    }
    showStation(w, index);
    enableSteps(w);
}

} // namespace

void winMain::UI_AfterSelection()
{
    try {
        if (crossSecOrProfile == -1) {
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

        const int n = xSecPosition.uBound();
        switch (crossSecOrProfile) {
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
                const preview::PositionRange range = preview::positionRange(xSecPosition);
                deref(labMinX_Sec()).setText(QString::number(range.lowest));
                deref(labMaxX_Sec()).setText(QString::number(range.highest));
                deref(rrSliderBackground()).show();
                deref(pbSlidePrior()).show();
                deref(pbSlideNext()).show();
                // Off at the first station, which a file in order starts on.
                pbSlidePrior()->setEnabled(indexShowCrossSec != 0);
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
    } catch (const std::exception&) {
        report::boxedMethod(report::Owner::Window, kWinMain, QStringLiteral("UI_AfterSelection"));
    }
}

void winMain::slLocXS_ValueChanged()
{
    try {
        const int n = xSecPosition.uBound();
        if (n >= 1) {
            // The station nearest the value, whatever the order and spacing of the stations;
            // evenly spaced ascending stations change over half way between two of them.
            const int index =
                preview::stationNearest(xSecPosition, deref(slLocXS()).value(), indexShowCrossSec);
            if (deref(labLocXS()).text() != QString::number(xSecPosition(index)) ||
                index != indexShowCrossSec)
                showStation(*this, index);
        }
        enableSteps(*this);
    } catch (const std::exception&) {
        report::boxedControlEvent(report::Owner::Window, kWinMain, QStringLiteral("slLocXS"),
                                  QStringLiteral("ValueChanged"));
    }
}

void winMain::pbSlidePrior_Action()
{
    try {
        if (indexShowCrossSec > 0) {
            --indexShowCrossSec;
            stepTo(*this, indexShowCrossSec);
        } else {
            indexShowCrossSec = 0;
        }
    } catch (const std::exception&) {
        report::boxedControlEvent(report::Owner::Window, kWinMain, QStringLiteral("pbSlidePrior"),
                                  QStringLiteral("Action"));
    }
}

void winMain::pbSlideNext_Action()
{
    try {
        if (indexShowCrossSec < xSecPosition.uBound()) {
            ++indexShowCrossSec;
            stepTo(*this, indexShowCrossSec);
        }
    } catch (const std::exception&) {
        report::boxedControlEvent(report::Owner::Window, kWinMain, QStringLiteral("pbSlideNext"),
                                  QStringLiteral("Action"));
    }
}

void winMain::rbBow_Action()
{
    try {
        ShowProfile();
    } catch (const std::exception&) {
        report::boxedControlEvent(report::Owner::Window, kWinMain, QStringLiteral("rbBow"),
                                  QStringLiteral("Action"));
    }
}

void winMain::rbStern_Action()
{
    try {
        ShowProfile();
    } catch (const std::exception&) {
        report::boxedControlEvent(report::Owner::Window, kWinMain, QStringLiteral("rbStern"),
                                  QStringLiteral("Action"));
    }
}

void winMain::Event_Resized()
{
    try {
        // The canvases have their new sizes: draw what is shown again to fit them.
        if (crossSecOrProfile == 1 || crossSecOrProfile == 2 || crossSecOrProfile == 3)
            ShowProfile();
        else if (crossSecOrProfile == 0)
            ShowX_Sec(indexShowCrossSec);
    } catch (const std::exception&) {
        report::emitReport(QStringLiteral("Exception: winMain: Resized"),
                           {QStringLiteral("--- Exception ---"),
                            report::ownerLine(report::Owner::Window, kWinMain),
                            QStringLiteral("EVENT NAME: Resized"),
                            QStringLiteral("winMain.Resized")});
    }
}

void winMain::ShowX_Sec(int which)
{
    try {
        if (crossSecOrProfile != 0) return;
        if (which < 0 || which > xSecDeckShell.uBound()) {
            platform().messageBox(
                QStringLiteral("winMain.ShowX_Sec passed an out of range parameter. which = ") +
                QString::number(which));
            return;
        }
        if (rezX != rezY) {
            platform().messageBox(QStringLiteral(
                "winMain.ShowX_Sec assumes that rezX and rezY are the same. Problem."));
            return;
        }
        preview::eraseBoth(deref(cnShow()), deref(cnShowCase()));
        MaxHtWthEstablish();
        preview::drawCrossSection(*this, which, deref(cnShow()), deref(cnShowCase()));
    } catch (const std::exception&) {
        report::boxedMethod(report::Owner::Window, kWinMain, QStringLiteral("ShowX_Sec"));
    }
}

void winMain::MaxHtWthEstablish()
{
    try {
        if (crossSecOrProfile != 0) return;
        double deck = 0.0;
        double hull = 2147483647.0;
        double seam = 0.0;
        for (int i = 0; i <= numberXSEC - 1; ++i) {
            Dou2Array& deckList = deref(xSecDeckShell(i));
            Dou2Array& hullList = deref(xSecHullShell(i));
            if (deck < deckList.get2(0)) deck = deckList.get2(0);
            if (hullList.get2(0) < hull) hull = hullList.get2(0);
            const int n = deckList.uBound();
            if (seam < deckList.get1(n)) seam = deckList.get1(n);
        }
        maxDeckHt = deck;
        maxHullDepth = hull;
        maxSeamHalfWth = seam;
    } catch (const std::exception&) {
        report::boxedMethod(report::Owner::Window, kWinMain, QStringLiteral("MaxHtWthEstablish"));
    }
}

void winMain::ShowProfile()
{
    try {
        if (crossSecOrProfile == -1 || crossSecOrProfile == 0) return;
        if (crossSecOrProfile == 3) BowSternProfileUse(deref(rbBow()).isChecked() ? 1 : 2);
        Dou3Array& profile = deref(profile_Pos_Ht_Dpth);
        const int n = profile.uBound();
        currentDeckHt = profile.get2(0);
        currentHullDepth = profile.get3(0);
        const double length = std::trunc(std::fabs(profile.get1(0) - profile.get1(n)));
        if (!(length <= std::numeric_limits<int>::max()))
            throw InvalidArgumentException(QStringLiteral("Profile length %1 mm").arg(length));
        profileLength = static_cast<int>(length);
        for (int i = 1; i <= n; ++i) {
            if (currentDeckHt < profile.get2(i)) currentDeckHt = profile.get2(i);
            if (profile.get3(i) < currentHullDepth) currentHullDepth = profile.get3(i);
        }
        preview::drawProfile(*this, deref(cnShow()), deref(cnShowCase()));
    } catch (const std::exception&) {
        report::boxedMethod(report::Owner::Window, kWinMain, QStringLiteral("ShowProfile"));
    }
}

} // namespace vp
