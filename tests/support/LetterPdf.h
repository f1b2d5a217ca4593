#pragma once
// Qt's PDF printer as a user leaves the print dialog to print into a file: Letter, portrait,
// margins of 0.25 in all round. The program then caps the resolution at its own 300 dpi.
#include "platform/QtPrinterSetup.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace vp::test {

inline void chooseLetterPdf(QPrinter& printer, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

// The set-up the program finds at start-up: that printer, with no file named yet.
inline Ref<PrinterSetup> letterPdfSetup()
{
    Ref<QtPrinterSetup> setup = QtPrinterSetup::pdf(QString());
    chooseLetterPdf(*setup->qprinter(), QString());
    return setup;
}

// The print dialog accepted with that printer writing `file`. A set-up that is no PDF printer
// (none is, outside the tests' own doubles) is refused as a cancel.
inline bool acceptLetterPdf(PrinterSetup& setup, const QString& file)
{
    QPrinter* printer = setup.qprinter();
    if (!printer) return false;
    chooseLetterPdf(*printer, file);
    return true;
}

} // namespace vp::test
