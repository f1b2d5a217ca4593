#pragma once
// The desktop's printer set-up over a QPrinter in high-resolution mode. The highest resolution
// a printer offers is what that mode gives it (1200 dpi for Qt's PDF printer) or the largest it
// lists, whichever is more; the limits then bring it down, and the QPrinter is set to the
// result, so pages are drawn in pixels of the resolution the set-up reports. What a printer
// offers is read when the set-up is made, when its settings are written or changed in the
// page-setup dialog, and when readChosenPrinter is called after the print dialog; a job begins
// on the settings as they stand. Each print dialog gets a fresh QPrinter carrying the settings:
// one whose PDF job was cut short writes nothing into any later file.
#include "platform/PrinterSetup.h"

#include <memory>

namespace vp {

class PrinterGraphics;

class QtPrinterSetup : public PrinterSetup
{
  public:
    // The desktop's default printer with its default page settings.
    QtPrinterSetup();
    // Qt's PDF printer writing `pdfFile` (which may be empty until the print dialog names one).
    static Ref<QtPrinterSetup> pdf(const QString& pdfFile);
    ~QtPrinterSetup() override;

    int MaxHorizontalResolution() const override { return m_maxH; }
    int MaxVerticalResolution() const override { return m_maxV; }
    void setMaxHorizontalResolution(int dpi) override;
    void setMaxVerticalResolution(int dpi) override;
    int HorizontalResolution() const override;
    int VerticalResolution() const override;
    int Width() const override;
    int Height() const override;
    int PageWidth() const override;
    int PageHeight() const override;
    int PageLeft() const override;
    int PageTop() const override;
    bool Landscape() const override;
    void setLandscape(bool landscape) override;
    QString SetupString() const override;
    void setSetupString(const QString& setup) override;
    bool PageSetupDialog() override;
    QPrinter* qprinter() override { return m_printer.get(); }
    // A fresh QPrinter in place of the one held, with its printer, output file, paper,
    // orientation, margins, resolution, copies, collation, paper source, duplex, colour and
    // full-page setting, and the same resolution limits. The page range and page order are not
    // carried: a job prints every sheet in its fixed order, so each dialog opens on all pages,
    // first page first. Nor are a native printer's own options (the dialog's Properties): Qt's
    // dialog builds them afresh from the printer's defaults at every accept. A job begun on the
    // old one keeps it until the job ends.
    void renewPrinter() override;
    void readChosenPrinter() override;
    JobPage jobPage() const override;
    // A desktop printer makes its copies itself, from the count the job passes on; Qt's PDF
    // printer makes none and leaves them all to the program.
    JobCopies copiesToPrint() const override;
    Ref<Graphics> beginJob() override;

    // The highest resolution the current printer offers, limits aside.
    int offeredResolution() const { return m_offered; }

  private:
    // After the printer itself may have changed: find what it offers and apply the limits.
    void settle();
    void applyLimits();

    std::shared_ptr<QPrinter> m_printer;
    // The last job begun, while it lives: its printer may name a temporary file of the job's
    // own in place of the device chosen.
    std::weak_ptr<PrinterGraphics> m_job;
    int m_maxH = -1;
    int m_maxV = -1;
    int m_offered = 0;
};

} // namespace vp
