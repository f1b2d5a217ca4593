// The main window's printing: the print buttons, the sheet drawing steps and print drivers as
// window methods (they hand the work to printing/ with the window's own state), and the hidden
// test buttons with the calibration square.
#include "app/winMain.h"

#include "canvas/cnIsotropic.h"
#include "model/RuntimeExceptionExtension.h"
#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/IntegerRange.h"
#include "platform/Platform.h"
#include "platform/PrinterSetup.h"
#include "platform/Report.h"
#include "platform/Shapes.h"
#include "printing/CrossSecSheet.h"
#include "printing/PrintJobs.h"
#include "printing/ProfileSheet.h"
#include "printing/ShapeBuilders.h"

#include <QBackingStore>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace vp {

namespace {
const QString kWinMain = QStringLiteral("winMain");

// The "Oops!" report of a hidden test button.
void reportTestButton(const QString& control, const RuntimeException& e)
{
    const QString path = kWinMain + u'.' + control + QStringLiteral(".Action");
    report::emitReport(QStringLiteral("Exception: ") + path,
                       {QStringLiteral("Oops! ") + path, QStringLiteral("WINDOW: ") + kWinMain,
                        QStringLiteral("CONTROL: ") + control, QStringLiteral("EVENT: Action"),
                        QStringLiteral("TYPE: ") + RuntimeExceptionExtension::Type(e)},
                       true);
}

// The page of a test print, always let go of when the handler ends.
struct PageRelease
{
    PrinterState& ps;
    ~PageRelease() { endPrintJob(ps); }
};
} // namespace

void winMain::wirePrint()
{
    connect(pbPrint(), &QPushButton::clicked, this, asAction([this] { pbPrint_Action(); }));
    connect(pbPrintStern(), &QPushButton::clicked, this,
            asAction([this] { pbPrintStern_Action(); }));
    connect(pbPrintOld(), &QPushButton::clicked, this, asAction([this] { pbPrintOld_Action(); }));
    connect(pbPrintNew(), &QPushButton::clicked, this, asAction([this] { pbPrintNew_Action(); }));
    connect(pbDrawLine(), &QPushButton::clicked, this, [this] { pbDrawLine_Action(); });
    connect(pbForcePaint(), &QPushButton::clicked, this, [this] { pbForcePaint_Action(); });
}

// --- sheet drawing and drivers

void winMain::drawGridCrossSec(QPainter& g, int offX, int offY)
{
    vp::drawGridCrossSec(g, m_printer.rezX, m_printer.paperWthPix, m_printer.paperHtPix, offX, offY,
                         m_design.currentHullDepth, m_design.currentDeckHt,
                         m_design.currentSeamHalfWidth, m_design.currentSeamHt);
}

void winMain::drawWaterCircleCrossSec(QPainter& g, int offX, int offY)
{
    vp::drawWaterCircleCrossSec(g, m_printer.rezX, offX, offY, m_design.currentDeckHt,
                                m_design.currentHullDepth, m_design.currentSeamHalfWidth);
}

void winMain::drawShellWhich(int offX, int offY, int index)
{
    vp::drawShellWhich(m_printer, m_design, offX, offY, index);
}

void winMain::drawShell(QPainter& g, int offX, int offY)
{
    vp::drawShell(g, m_printer, m_design, offX, offY);
}

void winMain::printCrossSection(int index)
{
    vp::printCrossSection(m_printer, m_design, index);
}

void winMain::drawWaterCircleProfile(QPainter& g, int offX, int offY)
{
    vp::drawWaterCircleProfile(g, m_printer.rezX, offX, offY, m_design.currentDeckHt,
                               m_design.currentHullDepth, m_design.profileLength);
}

void winMain::drawGridProfile(QPainter& g, int offX, int offY)
{
    vp::drawGridProfile(g, m_printer.rezX, m_printer.paperWthPix, m_printer.paperHtPix, offX, offY,
                        m_design.currentDeckHt, m_design.currentHullDepth, m_design.profileLength);
}

void winMain::drawProfile(QPainter& g, int offX, int offY)
{
    vp::drawProfile(g, m_printer.rezX, m_printer.rezY, offX, offY,
                    m_design.loaded.profile_Pos_Ht_Dpth.ref(), m_printer.polyPoint);
}

void winMain::printProfile()
{
    vp::printProfile(m_printer, m_design, rbBow()->isChecked());
}

// --- print buttons

void winMain::adoptPrintDialogSettings()
{
    // The dialog may have chosen another printer, paper or orientation: the job is tiled with
    // those, at a resolution capped again, and the report shows them.
    printerSetHighestResolution();
    ShowUserPrintParameters();
    // Nothing paints the window again until the job ends: it is painted now, with the report
    // just shown. Synchronously, never through an event loop, which would let a close through and
    // delete the window mid-job. What the canvases' paints report waits for the end of the action
    // (their RedrawScope). repaint() sends the screen only what it painted, the parts that
    // changed; the windowing system asks for the place the closed dialog covered in an event that
    // waits with all the others, so the screen would keep the dialog's image there until the job
    // ends. The backing store now holds the whole window, and all of it goes to the screen.
    repaint();
    if (QBackingStore* store = backingStore(); isVisible() && store && windowHandle())
        store->flush(QRegion(rect()), windowHandle());
}

void winMain::pbPrint_Action()
{
    try {
        const int last = m_design.loaded.numberXSEC - 1;
        runPrintJob(
            m_printer, [this] { adoptPrintDialogSettings(); },
            [this, last] {
                switch (m_design.loaded.crossSecOrProfile) {
                case 0:
                    if (!crossSecJobFits(m_printer, m_design)) break;
                    // Each station makes its own test of a cancelled job.
                    for (int i = 0; i <= last; ++i)
                        printCrossSection(i);
                    break;
                case 1:
                case 2:
                    printProfile();
                    break;
                case 3:
                    rbBow()->setChecked(true);
                    rbStern()->setChecked(false);
                    ShowProfile();
                    printProfile();
                    break;
                default:
                    platform().messageBox(QStringLiteral("Problem in winMain.pbPrint.Action"));
                    m_printer.jobSaidWhy = true;
                    break;
                }
            });
    } catch (...) {
        report::boxedControlEvent(report::Owner::Class, kWinMain, QStringLiteral("pbPrint"),
                                  QStringLiteral("Action"));
    }
}

void winMain::pbPrintStern_Action()
{
    try {
        if (m_design.loaded.crossSecOrProfile != 3) {
            platform().messageBox(
                QStringLiteral("Unanticipated problem. This button is only supposed to be "
                               "visible when there is stern and bow data"));
            return;
        }
        m_printer.cancelPrint = false;
        rbBow()->setChecked(false);
        rbStern()->setChecked(true);
        ShowProfile();
        runPrintJob(
            m_printer, [this] { adoptPrintDialogSettings(); }, [this] { printProfile(); });
    } catch (...) {
        report::boxedControlEvent(report::Owner::Class, kWinMain, QStringLiteral("pbPrintStern"),
                                  QStringLiteral("Action"));
    }
}

// --- hidden test buttons

bool winMain::beginTestPage()
{
    PrinterState& ps = m_printer;
    ps.cancelPrint = false;
    ps.pageWaitingToPrint = false;
    ps.gPrinter = nullptr;
    if (acceptPrintDialog(ps)) {
        adoptPrintDialogSettings();
        ps.gPrinter = deref(ps.thePrinterSetup).beginJob();
    }
    if (!ps.gPrinter) {
        ps.cancelPrint = true;
        return false;
    }
    ps.pageWaitingToPrint = true;
    return true;
}

void winMain::pbPrintOld_Action()
{
    try {
        PrinterState& ps = m_printer;
        PageRelease release{ps};
        if (!beginTestPage()) return;
        const int ax = ps.paperWthPix / 2 - 2;
        const int ay = ps.paperHtPix / 2 - 2;
        QPainter& g = ps.gPrinter->painter();
        QFont font = g.font();
        font.setPointSize(48);
        g.setFont(font);
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(QRect(ax, ay, 100, 100));
        g.drawEllipse(QRect(ax, ay, 300, 300));
        g.drawEllipse(QRect(ax + 100, ay + 100, 200, 200));
        g.drawRect(QRect(ax, ay, 300, 300));
        g.setFont(font);
        g.drawText(QPoint(200, 200),
                   QStringLiteral("Self.paperHtPix: ") + QString::number(ps.paperHtPix) +
                       QStringLiteral("    Self.paperWthPix: ") + QString::number(ps.paperWthPix));
        g.drawText(QPoint(400, 400), QStringLiteral("OLD PRINT"));
    } catch (const RuntimeException& e) {
        reportTestButton(QStringLiteral("pbPrintOld"), e);
    }
}

void winMain::pbPrintNew_Action()
{
    try {
        PrinterState& ps = m_printer;
        PageRelease release{ps};
        if (!beginTestPage()) return;
        const QString sizes = QStringLiteral("Self.paperHtPix: ") + QString::number(ps.paperHtPix) +
                              QStringLiteral("\r") + QStringLiteral("Self.paperWthPix: ") +
                              QString::number(ps.paperWthPix) + QStringLiteral("\rFROG");
        const double ax = ps.paperWthPix / 2 - 2;
        const double ay = ps.paperHtPix / 2 - 2;
        QPainter& g = ps.gPrinter->painter();
        QFont font = g.font();
        font.setPointSize(48);
        g.setFont(font);

        const QColor black(QRgb(0x000000)), white(QRgb(0xFFFFFF));
        OvalShape small, large, corner;
        RectShape square;
        StringShape sizeText, title;
        CurveShape hairline, red, blue;
        o2D_Oval(&small, 100, 100, ax, ay, true, 100, black, 1, 0, white);
        o2D_Oval(&large, 300, 300, ax, ay, true, 100, black, 1, 0, white);
        o2D_Oval(&corner, 200, 200, ax + 100, ay + 100, true, 100, black, 1, 0, white);
        o2D_Rect(&square, 300, 300, ax, ay, true, 100, black, 1, 0, white);
        o2D_StringShape(&sizeText, sizes, 550, 180, 0, 3, 100, black);
        o2D_StringStyle(&sizeText, QStringLiteral("Helvetica"), 48, 0, false, false, false);
        o2D_StringShape(&title, QStringLiteral("NEW PRINT"), 550, 400, 2, 3, 100, black);
        o2D_StringStyle(&title, QStringLiteral("Helvetica"), 48, 0, false, false, false);
        o2D_CurveShapeHoriz(&hairline, 100, 1000, 500, 100, black, 1);
        o2D_CurveShapeVert(&red, 100, 500, 1500, 50, QColor(QRgb(0xFF0000)), 10);
        o2D_CurveShapeStraight(&blue, 100, 1500, 500, 1500, 50, QColor(QRgb(0x0000FF)), 20);

        Group2D group;
        for (const Object2D* shape : std::initializer_list<const Object2D*>{
                 &small, &large, &corner, &square, &sizeText, &title, &hairline, &red, &blue})
            group.Append(*shape);
        group.paint(g, QPointF(0, 0));
    } catch (const RuntimeException& e) {
        reportTestButton(QStringLiteral("pbPrintNew"), e);
    }
}

void winMain::pbDrawLine_Action() {}

void winMain::pbForcePaint_Action()
{
    cnShowCase()->update();
}

void winMain::drawCentralSquare(QPainter& g, int inches)
{
    try {
        platform().messageBox(QStringLiteral("Not Used"));
        PrinterSetup& setup = deref(m_printer.thePrinterSetup);
        const int vertical = setup.VerticalResolution();
        const int horizontal = setup.HorizontalResolution();
        if (vertical != horizontal)
            platform().messageBox(QStringLiteral("Problem with mismatching resolution"));
        const long long side = static_cast<long long>(inches) * vertical;
        if (!isInteger(side + 200))
            throw InvalidArgumentException(QStringLiteral("The square is too large"));
        const int f = static_cast<int>(side);
        g.drawLine(200, 200, 200, 200 + f);
        g.drawLine(200, 200 + f, 200 + f, 200 + f);
        g.drawLine(200 + f, 200 + f, 200 + f, 200);
        g.drawLine(200 + f, 200, 200, 200);
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWinMain, QStringLiteral("drawCentralSquare"));
    }
}

} // namespace vp
