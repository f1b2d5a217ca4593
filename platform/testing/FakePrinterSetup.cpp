/*
 * Works out a fake printer's resolutions and page sizes from its public fields, and makes print
 * jobs that draw into images. resolve caps each offered resolution by the maximum and the accepted
 * list, and pageAt turns inches into pixels at a given resolution. A printer chosen with
 * choosePrinter is held apart: jobPage and beginJob use it at once, while the reported resolutions
 * change only after readChosenPrinter copies it into the offered fields. The set-up string carries
 * the paper, margins, orientation and maxima as compact JSON.
 */
#include "platform/testing/FakePrinterSetup.h"

#include "platform/Exceptions.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <utility>

namespace vp {

namespace {
// With no accepted list, offered 600 and limit 300 give 300, and limit -1 or 900 gives 600. With
// accepted {150, 300, 1200}, offered 600 and limit 200, best is 150. With offered 100, none is at
// or below it, so the smallest, 150, is returned.
int resolve(int offered, const QList<int>& accepted, int limit)
{
    if (accepted.isEmpty()) return limit > 0 && limit < offered ? limit : offered;
    int best = -1;
    int smallest = accepted.first();
    for (int r : accepted) {
        smallest = std::min(smallest, r);
        if (r <= offered && (limit <= 0 || r <= limit)) best = std::max(best, r);
    }
    return best > 0 ? best : smallest;
}

int px(double inch, int dpi)
{
    // Rounds half away from zero: 8.5 in at 600 dpi is 5100 px, and 0.25 in at 75 dpi (18.75) is
    // 19.
    return int(std::lround(inch * dpi));
}
} // namespace

int FakePrinterSetup::HorizontalResolution() const
{
    return resolve(offeredHorizontal, acceptedHorizontal, maxH);
}

int FakePrinterSetup::VerticalResolution() const
{
    return resolve(offeredVertical, acceptedVertical, maxV);
}

JobPage FakePrinterSetup::pageAt(int horizontal, int vertical) const
{
    // Landscape swaps the paper's width and height, but each axis keeps its own resolution.
    // Default Letter at 600 dpi in portrait gives a page of 5100 × 6600, with a printable area of
    // 5100 − 150 − 150 = 4800 wide and 6600 − 150 − 300 = 6150 high.
    const int pageWidth = px(landscape ? paperHeightInch : paperWidthInch, horizontal);
    const int pageHeight = px(landscape ? paperWidthInch : paperHeightInch, vertical);
    return {horizontal, vertical,
            pageWidth - px(marginLeftInch, horizontal) - px(marginRightInch, horizontal),
            pageHeight - px(marginTopInch, vertical) - px(marginBottomInch, vertical)};
}

int FakePrinterSetup::PageWidth() const
{
    return px(landscape ? paperHeightInch : paperWidthInch, HorizontalResolution());
}

int FakePrinterSetup::PageHeight() const
{
    return px(landscape ? paperWidthInch : paperHeightInch, VerticalResolution());
}

int FakePrinterSetup::Width() const
{
    return pageAt(HorizontalResolution(), VerticalResolution()).width;
}

int FakePrinterSetup::Height() const
{
    return pageAt(HorizontalResolution(), VerticalResolution()).height;
}

int FakePrinterSetup::PageLeft() const
{
    // The printable area starts at 0, so the paper's edge lies the margin's pixels before it, for
    // example -150 at 600 dpi.
    return -px(marginLeftInch, HorizontalResolution());
}
int FakePrinterSetup::PageTop() const
{
    return -px(marginTopInch, VerticalResolution());
}

QString FakePrinterSetup::SetupString() const
{
    QJsonObject o{{"kind", "fake-printer-setup"},
                  {"paperW", paperWidthInch},
                  {"paperH", paperHeightInch},
                  {"left", marginLeftInch},
                  {"top", marginTopInch},
                  {"right", marginRightInch},
                  {"bottom", marginBottomInch},
                  {"landscape", landscape},
                  {"maxH", maxH},
                  {"maxV", maxV}};
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void FakePrinterSetup::setSetupString(const QString& setup)
{
    const QJsonObject o = QJsonDocument::fromJson(setup.toUtf8()).object();
    // Text that is not a JSON object parses to an empty object with no kind, so it throws here
    // too, before any field changes.
    if (o.value("kind").toString() != QLatin1String("fake-printer-setup"))
        throw InvalidArgumentException(QStringLiteral("Not a printer set-up string"));
    paperWidthInch = o.value("paperW").toDouble();
    paperHeightInch = o.value("paperH").toDouble();
    marginLeftInch = o.value("left").toDouble();
    marginTopInch = o.value("top").toDouble();
    marginRightInch = o.value("right").toDouble();
    marginBottomInch = o.value("bottom").toDouble();
    landscape = o.value("landscape").toBool();
    // A missing or non-whole maximum reads as -1, the same "no limit" that
    // setMaxHorizontalResolution stores.
    maxH = o.value("maxH").toInt(-1);
    maxV = o.value("maxV").toInt(-1);
}

void FakePrinterSetup::chooseInchSquarePaper()
{
    // The offered resolution is set as well, so with no maximum set, the page comes out at 72 × 72
    // pixels.
    offeredHorizontal = offeredVertical = 72;
    paperWidthInch = paperHeightInch = 1;
    marginLeftInch = marginTopInch = marginRightInch = marginBottomInch = 0;
}

void FakePrinterSetup::choosePrinter(int horizontal, int vertical)
{
    m_chosenHorizontal = horizontal;
    m_chosenVertical = vertical;
}

void FakePrinterSetup::readChosenPrinter()
{
    ++printerReads;
    // With nothing chosen since the last read, only the count changes. A chosen printer is taken
    // once and then forgotten, so later reads keep what it set.
    if (m_chosenHorizontal <= 0) return;
    offeredHorizontal = m_chosenHorizontal;
    offeredVertical = m_chosenVertical;
    m_chosenHorizontal = m_chosenVertical = 0;
}

JobPage FakePrinterSetup::jobPage() const
{
    // printsAtResolution overrides both the chosen printer and the maxima.
    if (printsAtResolution > 0) return pageAt(printsAtResolution, printsAtResolution);
    if (m_chosenHorizontal <= 0) return pageAt(HorizontalResolution(), VerticalResolution());
    // A chosen but unread printer is filtered by the same accepted lists and maxima as the known
    // one.
    return pageAt(resolve(m_chosenHorizontal, acceptedHorizontal, maxH),
                  resolve(m_chosenVertical, acceptedVertical, maxV));
}

namespace {
// Pages drawn into images, each new page first shown to the set-up's hook.
class FakeJob : public ImageGraphics
{
  public:
    FakeJob(const JobPage& page, std::function<void(int)> onNextPage)
        : ImageGraphics(page.width, page.height, page.horizontalResolution),
          m_onNextPage(std::move(onNextPage))
    {
    }

    void NextPage() override
    {
        // The hook runs before ImageGraphics::NextPage, so when it throws, no new page is begun.
        if (m_onNextPage) m_onNextPage(pageCount() + 1);
        ImageGraphics::NextPage();
    }

  private:
    std::function<void(int)> m_onNextPage;
};
} // namespace

Ref<Graphics> FakePrinterSetup::beginJob()
{
    ++jobsBegun;
    // The hook is copied into the job as it stands now, so later changes to onNextPage don't reach
    // this job; lastJob keeps only the newest job.
    lastJob = std::make_shared<FakeJob>(jobPage(), onNextPage);
    return lastJob;
}

} // namespace vp
