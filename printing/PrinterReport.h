#pragma once
// The printer-parameter report the main window shows: resolution, paper, printable size and
// margins in printer pixels and in inches, the paper's name when it is a common one, and the
// orientation.
#include "platform/PrinterSetup.h"

#include <QString>

namespace vp {

// The name of a common paper ("US Letter", "US Legal", "A3", "A4", "A5") from its size in
// inches rounded to tenths and its orientation; empty for any other.
QString paperName(double widthInch, double heightInch, bool landscape);

// The whole report, trimmed: it begins with "DPI Resolution" and ends with the orientation
// word. Throws when the set-up cannot be read.
QString printerReportText(PrinterSetup& setup);

// Builds the report from `setup` into `text`; on a failure reports it in the main window's
// words, leaves `text` as it was and returns false.
bool ShowUserPrintParameters(const Ref<PrinterSetup>& setup, QString& text);

} // namespace vp
