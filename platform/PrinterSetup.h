#pragma once
// The printer set-up: the page settings every print job starts from, with the resolution limits
// the program puts on it. The program runs on QtPrinterSetup (a QPrinter); tests use
// FakePrinterSetup, whose offered resolutions and page geometry they choose. New set-ups come
// from newPrinterSetup(), so a test can decide what kind of printer the program finds.
#include "platform/Ref.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace vp {

class Graphics;

// The pages a print job would give: dots per inch on each axis and the printable area in pixels.
struct JobPage
{
    int horizontalResolution = 0;
    int verticalResolution = 0;
    int width = 0;
    int height = 0;
};

// The copies of a job that the program prints itself: those chosen in the print dialog that the
// printer does not make on its own. `collate` prints all the job's sheets in order, then all
// again for each further copy; otherwise each sheet comes that many times before the next.
struct JobCopies
{
    int copies = 1;
    bool collate = true;
};

// The copies left to the program of `copyCount` chosen in a print dialog, collated or not: none
// beyond the first where the printer makes the copies itself (a printer of the desktop's print
// system, which is handed the count), else all of them, at least one.
JobCopies copiesLeftToProgram(bool printerMakesCopies, int copyCount, bool collate);

class PrinterSetup
{
  public:
    virtual ~PrinterSetup() = default;

    // Resolution limits in dots per inch, one per axis; -1 lifts the limit, so that the
    // resolutions read next are the highest the printer offers. A positive value limits the
    // resolution the set-up reports and prints at on that axis.
    virtual int MaxHorizontalResolution() const = 0;
    virtual int MaxVerticalResolution() const = 0;
    virtual void setMaxHorizontalResolution(int dpi) = 0;
    virtual void setMaxVerticalResolution(int dpi) = 0;

    // Dots per inch in force, within the current limits.
    virtual int HorizontalResolution() const = 0;
    virtual int VerticalResolution() const = 0;

    // The printable area in printer pixels at the current resolution and orientation.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The whole paper in printer pixels.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    // Offset of the paper's left and top edge from those of the printable area, in printer
    // pixels: zero or negative.
    virtual int PageLeft() const = 0;
    virtual int PageTop() const = 0;

    virtual bool Landscape() const = 0;
    virtual void setLandscape(bool landscape) = 0;

    // All settings as one string; writing one set-up's string into another gives the second
    // the same settings (the resolution limits included). A string that is not one of ours
    // throws InvalidArgumentException and changes nothing.
    virtual QString SetupString() const = 0;
    virtual void setSetupString(const QString& setup) = 0;

    // The desktop's page-setup dialog on this set-up, through the platform; true when the user
    // accepts, the set-up then holding the chosen settings.
    virtual bool PageSetupDialog();

    // The QPrinter behind a desktop set-up as it stands (renewPrinter puts another in its
    // place); nullptr for a set-up that has none (a test double).
    virtual QPrinter* qprinter() { return nullptr; }

    // Takes a fresh printer carrying every setting of the one held, so that what an earlier
    // job left in it (a PDF file it could not write whole) cannot spoil the next. Called before
    // each print dialog, between jobs. A set-up with no printer of its own has nothing to renew.
    virtual void renewPrinter() {}

    // Reads again what the printer now chosen offers (its highest resolutions) and applies the
    // limits in force. The print dialog may choose another printer: the set-up learns what that
    // one offers only through this call.
    virtual void readChosenPrinter() = 0;

    // The pages a job begun now would print on, found without beginning one.
    virtual JobPage jobPage() const = 0;

    // The copies a job begun now leaves to the program: one for a printer that makes the
    // copies chosen itself (or has none to make).
    virtual JobCopies copiesToPrint() const { return {}; }

    // Starts a print job on the settings in force and returns its first page. Throws
    // JobNotBegunException when the printer cannot begin.
    virtual Ref<Graphics> beginJob() = 0;
};

// A fresh set-up holding the platform's default page settings for the current printer.
Ref<PrinterSetup> newPrinterSetup();

// What newPrinterSetup() makes; an empty factory restores the desktop one. Returns the previous
// factory.
using PrinterSetupFactory = std::function<Ref<PrinterSetup>()>;
PrinterSetupFactory installPrinterSetupFactory(PrinterSetupFactory factory);

// The desktop's print dialog on `setup`, shown on a fresh printer carrying its settings. When
// the user accepts, the set-up reads what the printer now chosen offers. Returns whether the
// user accepted.
bool showPrintDialog(PrinterSetup& setup);

// The print dialog (showPrintDialog) and then the first page of the job, or Nil when the user
// cancels.
Ref<Graphics> OpenPrinterDialog(PrinterSetup& setup);

} // namespace vp
