/*
 * Holds the help topics as rich-text strings and opens the shared help window on one of them.
 * LaunchHelp looks the topic up by key, loads it into the window's page, sizes the window from a
 * measure of the text (its length plus a bonus for each paragraph end), places it near the top
 * right of the main screen and runs it. Failures are caught and reported per method, so a help
 * request never throws to its caller; an unknown key is announced, and the window then opens at
 * its smallest size.
 */
#include "app/Help.h"

#include "app/winHelp.h"
#include "platform/Exceptions.h"
#include "platform/IntegerRange.h"
#include "platform/Platform.h"
#include "platform/Report.h"

#include <QRect>

#include <cmath>

namespace vp::Help {

namespace {

const char kOverview[] =
    "<span><span style=\"font-family:'.SF NS Display';font-size:18pt\"><span style=\"font-family:'He"
    "lvetica';font-size:24pt;font-weight:bold\"><span style=\"color:#76083D;font-style:italic\">Vorn"
    "skelPrint</span> Overview</span></span><br/><br/><span style=\"color:#76083D;font-style:itali"
    "c\">VornskelPrint</span> prints on paper the cross-sections or the profiles of boats designed"
    " with <span style=\"color:#76083D;font-style:italic\">VornskelSP</span>.<span style=\"color:#00"
    "0000;font-style:normal\"> The design program <span style=\"color:#76083D;font-style:italic\">Vo"
    "rnskelSP</span> can create two kinds of files, and from these files <span style=\"color:#7608"
    "3D;font-style:italic\">VornskelPrint</span> makes paper (or PDF) printouts. You create the fi"
    "les in <span style=\"color:#76083D;font-style:italic\">VornskelSP</span> and open them here in"
    " <span style=\"color:#76083D;font-style:italic\">VornskelPrint</span>, where they are turned i"
    "nto paper drawings that you can use for the actual construction of a kayak: the forms, the s"
    "tems and the strong-back.</span><br/><br/><span style=\"font-family:'.SF NS Display';font-siz"
    "e:18pt\">Types of VSPF files</span><br/><br/>1. xsVSPF files: specify cross-sections <br/>2. "
    "pfVSPF files: specify profiles<br/><br/>VSPF means: <span style=\"font-weight:bold\">V</span>o"
    "rnskel <span style=\"font-weight:bold\">S</span>kin <span style=\"font-weight:bold\">P</span>rin"
    "t File<br/><br/><span style=\"font-family:'.SF NS Display';font-size:18pt\">Workflow</span><br"
    "/><br/>1. Select VSPF file.<br/>2. Set up the optimal printer settings (printer parameters)<"
    "br/>3. Print the file information onto paper.<br/><br/>First select on disk the VSPF file th"
    "at you made earlier with <span style=\"color:#76083D;font-style:italic\">VornskelSP</span>. Th"
    "en set up the printer: a life-size printout generally takes several sheets of paper, so choo"
    "se the paper size and the orientation of the current printer that make the best use of them."
    " Most common printers take US Letter paper (8.5 by 11 inches); most of them also take the sl"
    "ightly larger US Legal paper, which is a good choice where that paper is at hand, since fewe"
    "r sheets are needed to cover a cross-section. Finally print the file information onto paper "
    "with <span style=\"color:#76083D;font-style:italic\">VornskelPrint</span> and tape the sheets "
    "together along their marks.<br/><br/><span style=\"font-family:'.SF NS Display';font-size:18p"
    "t\">PDF</span><br/><br/>The desktop offers printing to PDF. A virtual drawing in place of pap"
    "er lets you preview the result of a print job before you spend paper and ink on it, or keep "
    "a digital record of the cross-sections of the chosen file. <span style=\"color:#76083D;font-s"
    "tyle:italic\">VornskelPrint</span> prints to a PDF file exactly as it prints to paper, with t"
    "he same sheets, grid, marks and descriptions, so what you see in the PDF file is exactly wha"
    "t the printer will give you on paper later on.<br/>Few printers take very large sheets. But "
    "depending on the printer driver, a custom paper size can be defined for printing to PDF in p"
    "lace of the usual US Letter paper: for a common kayak, for example, a sheet of 20 by 30 inch"
    "es in landscape orientation. Set this custom paper size in the printer parameters before you"
    " print. Each page of the PDF file can then hold a whole cross-section, which is easier to ch"
    "eck on screen than a set of small sheets. The manual of the printer explains whether its dri"
    "ver allows custom sizes, and how large they may be.<br/><br/></span>";

const char kCrossSection[] =
    "<span>A skin given in the xsVSPF file is printed in <span style=\"color:#D81E05;font-weight:b"
    "old\">red</span>, and the outer margin of a cross-section in <span style=\"font-weight:bold\">b"
    "lack</span>, the line along which the form is cut.<br/><br/>A background grid 5 cm in size a"
    "nd other lines are printed so that several sheets are easy to align when they are taped toge"
    "ther. The sheets are labelled by column and row: the columns A, B, C and so on, the rows 1, "
    "2, 3 and so on. A cross-section that takes four sheets gives the sheets A1, B1, A2 and B2, A"
    "1 being the upper-left sheet. Match the grid lines and the marks of neighbouring sheets befo"
    "re you tape them, and check the sizes with a long ruler.<br/><br/>The waterline is drawn in "
    "<span style=\"color:#0099B5;font-weight:bold\">blue</span> and a line 20 cm above it in <span "
    "style=\"color:#009E60;font-weight:bold\">green</span>; circles centred on these lines, and on "
    "the mid-line of the cross-section, make it easier to line the cross-sections up with each ot"
    "her on a strong-back, and to check that every form stands at its height.</span>";

const char kHProfile[] =
    "<span>The <span style=\"font-weight:bold\">profile</span> will show the profile of the bow and"
    "/or stern of the kayak viewed from the side.</span>";

const char kGridSize[] =
    "The grid overlying the shown cross-section is 2 cm in size.";

const QString kModule = QStringLiteral("Help");

} // namespace

QString topicText(const QString& key)
{
    // Keys are matched exactly; any other key gives an empty string, which LaunchHelp treats as
    // unknown.
    if (key == QLatin1String("OVERVIEW")) return QString::fromLatin1(kOverview);
    if (key == QLatin1String("CROSS_SECTION")) return QString::fromLatin1(kCrossSection);
    if (key == QLatin1String("H_PROFILE")) return QString::fromLatin1(kHProfile);
    if (key == QLatin1String("GRID_SIZE")) return QString::fromLatin1(kGridSize);
    return {};
}

int TextSizeEvaluate(const QString& text)
{
    try {
        const QString mark = QStringLiteral("</p>");
        int count = 0;
        // A mark that begins at the very first character does not count.
        qsizetype from = 1;
        while (true) {
            const qsizetype at = text.indexOf(mark, from);
            if (at < 0) break;
            // The search resumes one character past each match, so every occurrence after the
            // first character is counted.
            ++count;
            from = at + 1;
        }
        // Length plus 100 per paragraph end: a 500-character text with two marks measures 700. A
        // measure outside isInteger's range is thrown, reported below and gives 0.
        const qint64 measure = qint64(text.size()) + qint64(count) * 100;
        if (!isInteger(measure))
            throw InvalidArgumentException(QStringLiteral("help text too long"));
        return int(measure);
    } catch (...) {
        report::boxedMethod(report::Owner::Module, kModule, QStringLiteral("TextSizeEvaluate"));
        return 0;
    }
}

HelpSize helpWindowSize(int measure, int availableHeight)
{
    // The height may not exceed the available height less 22 pixels, and never exceeds 1000.
    int limit = availableHeight - 22;
    if (limit > 1000) limit = 1000;
    // About 200 square pixels per character, 1.6 times as wide as high; truncated throughout.
    int height = int(std::sqrt(double(qint64(measure) * 200) / 1.6));
    int width = int(height * 1.6);
    if (width > 800) {
        // Widening past 800 is traded for height, keeping the area: a measure of 4000 gives 707 by
        // 1131, which becomes 800 wide and 999 high.
        height = int(height * (double(width) / 800.0));
        width = 800;
    }
    // When the height is capped the width goes to 800; in the example above, with 900 pixels
    // available, 999 falls to 878.
    if (limit < height) {
        height = limit;
        width = 800;
    }
    // Floors applied last: a measure of 0, as for an unknown key, gives 320 by 200.
    if (width < 320) width = 320;
    if (height < 200) height = 200;
    return {width, height};
}

void LaunchHelp(const QString& key)
{
    try {
        const QRect screen = platform().availableScreenGeometry();
        int measure = 0;
        const QString text = topicText(key);
        // The page is filled only for a known topic; an unknown key is announced and the measure
        // stays 0.
        if (text.isEmpty()) {
            platform().messageBox(QStringLiteral("Unexpected result: Help.LaunchHelp"));
        } else {
            winHelp::sharedInstance()->hvHelpInfo()->setHtml(text);
            measure = TextSizeEvaluate(text);
        }
        const HelpSize size = helpWindowSize(measure, screen.height());
        winHelp* w = winHelp::sharedInstance();
        // The width is set first, keeping the present height, and the height after it, keeping the
        // new width.
        w->resize(size.width, w->height());
        w->resize(w->width(), size.height);
        // Near the top right of the main screen.
        const int top = screen.top() + 22;
        // The window's right edge is 4 pixels in from the screen's right edge, and its top is 22
        // pixels below the screen's top.
        const int left = screen.left() + screen.width() - w->width() - 4;
        w->move(left, top);
        w->exec();
    } catch (...) {
        report::boxedMethod(report::Owner::Module, kModule, QStringLiteral("LaunchHelp"));
    }
}

} // namespace vp::Help
