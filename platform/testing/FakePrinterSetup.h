#pragma once
// The test double of the printer set-up: a test chooses what the printer offers (its highest
// resolution on each axis, and optionally the only resolutions it accepts) and the paper
// (size, margins, orientation, in inches); the set-up works out its pixels at the resolution in
// force, as a printer would. A print job draws its pages into images. Like the desktop set-up,
// it learns what a printer chosen in the print dialog offers only when readChosenPrinter is
// called.
#include "platform/Graphics.h"
#include "platform/PrinterSetup.h"

#include <QList>

#include <functional>

namespace vp {

class FakePrinterSetup : public PrinterSetup
{
  public:
    // --- the printer, chosen by the test
    // What the set-up knows its printer offers: the highest resolution on each axis.
    int offeredHorizontal = 600;
    int offeredVertical = 600;
    // When not empty, the only resolutions the printer prints at on that axis: a limit gives the
    // largest of them at or below it (the smallest when none is).
    QList<int> acceptedHorizontal;
    QList<int> acceptedVertical;
    // The paper in portrait, and the margins, in inches.
    double paperWidthInch = 8.5;
    double paperHeightInch = 11.0;
    double marginLeftInch = 0.25;
    double marginTopInch = 0.25;
    double marginRightInch = 0.25;
    double marginBottomInch = 0.5;
    bool landscape = false;
    int maxH = -1;
    int maxV = -1;
    // A printer whose pages come out at this resolution on both axes, whatever its set-up
    // reports; 0 for pages as reported.
    int printsAtResolution = 0;

    // The copies chosen in the print dialog that the printer leaves to the program, as Qt's PDF
    // printer does.
    JobCopies copies;
    // Called as each page after the job's first is begun, with its number (2 for the second);
    // what it throws, the job's NextPage throws, as a printer that gives no more pages would.
    std::function<void(int page)> onNextPage;

    // A printer of 72 dpi and paper an inch square without margins: pages of 72 by 72 pixels,
    // so that a test can print thousands of sheets.
    void chooseInchSquarePaper();

    // Another printer, offering `horizontal` × `vertical` dots per inch at most, chosen in the
    // print dialog: a job begun now prints on it, while the set-up goes on reporting what it
    // knew until readChosenPrinter.
    void choosePrinter(int horizontal, int vertical);

    // --- what happened
    int jobsBegun = 0;
    int printerReads = 0; // calls of readChosenPrinter
    Ref<ImageGraphics> lastJob;

    // PrinterSetup
    int MaxHorizontalResolution() const override { return maxH; }
    int MaxVerticalResolution() const override { return maxV; }
    void setMaxHorizontalResolution(int dpi) override { maxH = dpi > 0 ? dpi : -1; }
    void setMaxVerticalResolution(int dpi) override { maxV = dpi > 0 ? dpi : -1; }
    int HorizontalResolution() const override;
    int VerticalResolution() const override;
    int Width() const override;
    int Height() const override;
    int PageWidth() const override;
    int PageHeight() const override;
    int PageLeft() const override;
    int PageTop() const override;
    bool Landscape() const override { return landscape; }
    void setLandscape(bool value) override { landscape = value; }
    QString SetupString() const override;
    void setSetupString(const QString& setup) override;
    void readChosenPrinter() override;
    JobPage jobPage() const override;
    JobCopies copiesToPrint() const override { return copies; }
    Ref<Graphics> beginJob() override;

  private:
    // The page at `horizontal` × `vertical` dots per inch.
    JobPage pageAt(int horizontal, int vertical) const;
    int m_chosenHorizontal = 0; // 0: no other printer chosen
    int m_chosenVertical = 0;
};

} // namespace vp
