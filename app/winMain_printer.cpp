// The main window's printer methods: each hands the work to printing/ with the window's state.
#include "app/winMain.h"

#include "printing/PrinterReport.h"
#include "printing/PrinterSetupActions.h"
#include "printing/ShapeBuilders.h"
#include "printing/SheetDescription.h"
#include "printing/SheetTiling.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace vp {

// Gives the main window's printer and sheet-building methods, each a thin wrapper that hands the
// work to a `vp` free function along with the window's `m_printer` state or values built from it.
// `wirePrinter` connects the only button this file wires. `printerSetHighestResolution` and
// `ShowUserPrintParameters` form a pair that always runs in that order, both here and after the
// print dialog. The tiling helpers share one `TilingInput`, rebuilt from the printer and design on
// every call.
void winMain::wirePrinter()
{
    connect(m_pbChangePrintPara, &QPushButton::clicked, this,
            asAction([this] { pbChangePrintPara_Action(); }));
}

void winMain::printerSetHighestResolution()
{
    vp::printerSetHighestResolution(m_printer);
}

void winMain::pbChangePrintPara_Action()
{
    // The callback runs the same resolution-then-report pair as `adoptPrintDialogSettings`, so the
    // text in `taPrinter` is written only after the resolution has been set.
    vp::pbChangePrintPara_Action(m_printer, [this] {
        printerSetHighestResolution();
        ShowUserPrintParameters();
    });
}

void winMain::printerSetUpDialog()
{
    vp::printerSetUpDialog(m_printer);
}

void winMain::toggleLandscapePortrait()
{
    vp::toggleLandscapePortrait(m_printer);
}

void winMain::ShowUserPrintParameters()
{
    QString text;
    // `taPrinter` is written only when the call returns true; on false the box keeps whatever text
    // it showed before.
    if (vp::ShowUserPrintParameters(m_printer.thePrinterSetup, text))
        taPrinter()->setPlainText(text);
}

int winMain::riRequiredRowCol(int paperSize, int drawingSize)
{
    return vp::riRequiredRowCol(paperSize, drawingSize);
}

QString winMain::rsGridID(int col, int row)
{
    return vp::rsGridID(col, row);
}

// The input is built fresh on each call, so tiling always uses the paper size and resolution
// current at that moment, such as after the dialog changes the paper or orientation.
TilingInput winMain::tilingInput() const
{
    TilingInput in;
    in.paperWthPix = m_printer.paperWthPix;
    in.paperHtPix = m_printer.paperHtPix;
    // Only the vertical resolution is passed; the tiling functions get no `rezX`.
    in.rezY = m_printer.rezY;
    in.drawing = m_design.currentExtremes;
    return in;
}

void winMain::getOffsetX_OffsetY_CrossSec(int numCol, int numRow, int col, int row, int& offX,
                                          int& offY)
{
    // `offX` and `offY` are out-parameters, set by the callee for the tile at `col`, `row` of a
    // `numCol` by `numRow` grid.
    vp::getOffsetX_OffsetY_CrossSec(tilingInput(), numCol, numRow, col, row, offX, offY);
}

void winMain::getOffsetX_OffsetY_Profile(int numCol, int numRow, int col, int row, int& offX,
                                         int& offY)
{
    vp::getOffsetX_OffsetY_Profile(tilingInput(), numCol, numRow, col, row, offX, offY);
}

void winMain::o2D_Oval(OvalShape* shape, double wth, double ht, double x, double y, bool fromCorner,
                       double border, QColor borderColor, double borderWidth, double fill,
                       QColor fillColor)
{
    // The `o2D_` wrappers pass every argument through unchanged; `pbPrintNew_Action` uses them to
    // fill shapes that live on its own stack.
    vp::o2D_Oval(shape, wth, ht, x, y, fromCorner, border, borderColor, borderWidth, fill,
                 fillColor);
}

void winMain::o2D_Rect(RectShape* shape, double wth, double ht, double x, double y, bool fromCorner,
                       double border, QColor borderColor, double borderWidth, double fill,
                       QColor fillColor)
{
    vp::o2D_Rect(shape, wth, ht, x, y, fromCorner, border, borderColor, borderWidth, fill,
                 fillColor);
}

void winMain::o2D_StringShape(StringShape* shape, const QString& text, double x, double y,
                              int hAlign, int vAlign, double fill, QColor fillColor)
{
    vp::o2D_StringShape(shape, text, x, y, hAlign, vAlign, fill, fillColor);
}

void winMain::o2D_StringStyle(StringShape* shape, const QString& font, double size, int unit,
                              bool bold, bool italic, bool underline)
{
    vp::o2D_StringStyle(shape, font, size, unit, bold, italic, underline);
}

void winMain::o2D_CurveShapeHoriz(CurveShape* shape, double x1, double x2, double y, double border,
                                  QColor borderColor, double borderWidth)
{
    vp::o2D_CurveShapeHoriz(shape, x1, x2, y, border, borderColor, borderWidth);
}

void winMain::o2D_CurveShapeVert(CurveShape* shape, double x, double y1, double y2, double border,
                                 QColor borderColor, double borderWidth)
{
    vp::o2D_CurveShapeVert(shape, x, y1, y2, border, borderColor, borderWidth);
}

void winMain::o2D_CurveShapeStraight(CurveShape* shape, double x1, double x2, double y1, double y2,
                                     double border, QColor borderColor, double borderWidth)
{
    vp::o2D_CurveShapeStraight(shape, x1, x2, y1, y2, border, borderColor, borderWidth);
}

void winMain::o2D_Polygon(FigureShape* shape, const Array<double>* aPoint, double x, double y,
                          double border, QColor borderColor, double borderWidth, double fill,
                          QColor fillColor)
{
    vp::o2D_Polygon(shape, aPoint, x, y, border, borderColor, borderWidth, fill, fillColor);
}

void winMain::drawDescription(const Ref<Graphics>& g, const QString& sDescription)
{
    // The description is scaled by the horizontal resolution `rezX` alone.
    vp::drawDescription(g, m_printer.rezX, sDescription);
}

} // namespace vp
