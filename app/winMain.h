#pragma once
// The main window: it owns the design and the printer state, carries every control the user
// works with, and hands the work to the reader, the preview and the printing. Only the window's
// own operations write its state; others read it through design() and printer().
#include "model/DesignState.h"
#include "platform/ReportGate.h"
#include "platform/Shapes.h"
#include "preview/PreviewBox.h"
#include "printing/PrinterState.h"
#include "printing/SheetTiling.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenuBar;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;

namespace vp {

class OvalDecoration;
class RoundRectDecoration;
class cnIsotropic;
class cnvsIsotropic;

class winMain : public QWidget
{
    Q_OBJECT

  public:
    explicit winMain(QWidget* parent = nullptr);
    ~winMain() override;

    // The design and the printer state, as the window's operations left them.
    const DesignState& design() const { return m_design; }
    const PrinterState& printer() const { return m_printer; }

  private:
    // Tests set up states that no file or control gives (tests/support/WinMainTestAccess.h).
    friend class WinMainTestAccess;

    DesignState m_design;
    PrinterState m_printer;

    // A control's handler run as one user action: what it reports is shown when it ends, each
    // text once, centred on this window.
    template <class Handler> auto asAction(Handler handler)
    {
        return [this, handler] {
            const ActionScope action(this);
            handler();
        };
    }

    // ---- Controls (winMain.cpp): the controls by the names the rest of the code uses, laid out
    // and kept at their distances to the window's edges.
  public:
    QSlider* slLocXS() const { return m_slLocXS; }
    QLabel* labLocXS() const { return m_labLocXS; }
    QPushButton* pbPrint() const { return m_pbPrint; }
    QPushButton* pbPrintStern() const { return m_pbPrintStern; }
    QLabel* lzDescription() const { return m_lzDescription; }
    QPushButton* pbOpenFile() const { return m_pbOpenFile; }
    QPushButton* pbOpenFileAny() const { return m_pbOpenFileAny; }
    QPlainTextEdit* taPrinter() const { return m_taPrinter; }
    QPushButton* pbChangePrintPara() const { return m_pbChangePrintPara; }
    QLabel* labLocation() const { return m_labLocation; }
    QLabel* labMinX_Sec() const { return m_labMinX_Sec; }
    QLabel* labMaxX_Sec() const { return m_labMaxX_Sec; }
    QPushButton* pbSlidePrior() const { return m_pbSlidePrior; }
    QPushButton* pbSlideNext() const { return m_pbSlideNext; }
    QRadioButton* rbBow() const { return m_rbBow; }
    QRadioButton* rbStern() const { return m_rbStern; }
    QLabel* labHelpCrossSection() const { return m_labHelpCrossSection; }
    QLabel* labHelpGridSize() const { return m_labHelpGridSize; }
    QLabel* labHelpOverview() const { return m_labHelpOverview; }
    OvalDecoration* ovPrint() const { return m_ovPrint; }
    OvalDecoration* ovGrid() const { return m_ovGrid; }
    OvalDecoration* ovHelp() const { return m_ovHelp; }
    RoundRectDecoration* rrSliderBackground() const { return m_rrSliderBackground; }
    QPushButton* pbQuit() const { return m_pbQuit; }
    QLabel* lzLevelStep1() const { return m_lzLevelStep1; }
    QLabel* lzLevelStep3() const { return m_lzLevelStep3; }
    QLabel* labPrintParameter() const { return m_labPrintParameter; }
    QWidget* cnPrintIcon() const { return m_cnPrintIcon; }
    QPushButton* pbPrintOld() const { return m_pbPrintOld; }
    QPushButton* pbPrintNew() const { return m_pbPrintNew; }
    QPushButton* pbDrawLine() const { return m_pbDrawLine; }
    QPushButton* pbForcePaint() const { return m_pbForcePaint; }
    cnvsIsotropic* cnShow() const { return m_cnShow; }
    cnIsotropic* cnShowCase() const { return m_cnShowCase; }
    // The content the controls lie on (at least the layout's 1000 x 730), below any menu bar
    // inside the window, and the scroll area that shows it: it scrolls only where the window
    // is smaller than the content.
    QWidget* content() const { return m_content; }
    QScrollArea* contentArea() const { return m_contentArea; }

    // The slider background's Open event: it has nothing to prepare.
    void rrSliderBackground_Open();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The controls in two runs: the first thirty, then the last four.
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void makeContentArea();
    // The window's size at start: `full`, or less on a work area too small for it.
    QSize fittedSize(QSize full, QRect workArea) const;
    // Keeps the controls at their distances to the content's edges, and redraws.
    void layOutContent();
    // Every caption shown whole, now and as it changes.
    void fitCaptions();

    // A control keeps its distance to the window edges it is locked to.
    enum Lock
    {
        L = 1,
        T = 2,
        R = 4,
        B = 8
    };
    struct Anchor
    {
        QWidget* control;
        QRect start;
        int locks;
    };
    template <class W>
    W* place(W* control, const char* name, int left, int top, int width, int height, int locks,
             bool shown);
    std::vector<Anchor> m_anchors;
    QScrollArea* m_contentArea = nullptr;
    QWidget* m_content = nullptr;

    OvalDecoration* m_ovPrint = nullptr;
    OvalDecoration* m_ovGrid = nullptr;
    OvalDecoration* m_ovHelp = nullptr;
    RoundRectDecoration* m_rrSliderBackground = nullptr;
    QSlider* m_slLocXS = nullptr;
    QLabel* m_labMaxX_Sec = nullptr;
    QLabel* m_labMinX_Sec = nullptr;
    QPushButton* m_pbSlidePrior = nullptr;
    QPushButton* m_pbSlideNext = nullptr;
    QPushButton* m_pbQuit = nullptr;
    QLabel* m_lzLevelStep1 = nullptr;
    QLabel* m_lzLevelStep3 = nullptr;
    QPushButton* m_pbOpenFile = nullptr;
    QPushButton* m_pbPrint = nullptr;
    QLabel* m_lzDescription = nullptr;
    QPushButton* m_pbPrintStern = nullptr;
    QPushButton* m_pbOpenFileAny = nullptr;
    QPlainTextEdit* m_taPrinter = nullptr;
    QPushButton* m_pbChangePrintPara = nullptr;
    cnvsIsotropic* m_cnShow = nullptr;
    QLabel* m_labHelpOverview = nullptr;
    QLabel* m_labPrintParameter = nullptr;
    QLabel* m_labHelpCrossSection = nullptr;
    QRadioButton* m_rbStern = nullptr;
    QRadioButton* m_rbBow = nullptr;
    QLabel* m_labLocXS = nullptr;
    QLabel* m_labLocation = nullptr;
    QLabel* m_labHelpGridSize = nullptr;
    QWidget* m_cnPrintIcon = nullptr;
    QPushButton* m_pbPrintOld = nullptr;
    QPushButton* m_pbPrintNew = nullptr;
    cnIsotropic* m_cnShowCase = nullptr;
    QPushButton* m_pbDrawLine = nullptr;
    QPushButton* m_pbForcePaint = nullptr;

    // ---- Reading (winMain_reader.cpp): the window's Open event, choosing and reading a print
    // file, and the profile holders.
  public:
    // The window's Open event: profile lists, loaded-file kind -1, control states (and the
    // printer set-up). Runs once, when the window is first shown, unless called before.
    void Event_Open();
    // Chooses a print file (flag 0: any file, else plain text) and reads it.
    virtual void OpenFileStoreContents(int flag);
    // Where the open dialog starts: Documents, or the home folder when there is none.
    QString openDialogFolder();
    void pbOpenFileAny_Action();
    void pbOpenFile_Action();
    // Makes the bow (1, or any other value) or the stern (2) profile the working profile.
    void BowSternProfileUse(int which);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void wireReader();
    // The controls of the design just loaded, and its first station or profile drawn once.
    void showLoadedDesign(const QString& description);
    bool m_openEventDone = false;

    // ---- Preview and navigation (winMain_preview.cpp): the control states after a file
    // choice, the station slider with Prior and Next, Bow and Stern, and the two previews.
  public:
    // The control states that follow every file choice.
    void UI_AfterSelection();
    void slLocXS_ValueChanged();
    void pbSlidePrior_Action();
    void pbSlideNext_Action();
    void rbBow_Action();
    void rbStern_Action();
    // The window's resize event: the station or profile shown, drawn again at the canvases'
    // new sizes. Runs from resizeEvent once the window's Open event has run.
    void Event_Resized();
    // Previews station `which`, or the working profile.
    void ShowX_Sec(int which);
    void ShowProfile();
    // The extents common to all stations, so every station previews at one scale.
    void MaxHtWthEstablish();

  private:
    // What a preview draws: the kind loaded and the station (an index) or the profile (1 the
    // bow, 2 the stern).
    struct PreviewItem
    {
        int kind = -1;
        int item = 0;
        bool operator==(const PreviewItem&) const = default;
    };
    // The profile that ShowProfile draws now.
    PreviewItem previewedProfile() const;
    // A preview that cannot be drawn: both canvases cleared, and the failure of `method`
    // boxed with `reason` as its last line. The same drawing failing again while it is only
    // drawn again for a resize is logged, not boxed again.
    void previewFailed(const PreviewItem& item, const QString& method, const QString& reason);
    // A preview whose box lies too far out to draw, `reason` saying why: failed as above, but
    // boxed once for each file load. Every station shares one box, so stepping on, choosing
    // the profile again or resizing would only repeat it; each try is logged.
    void previewTooFar(const PreviewItem& item, const QString& method, const QString& reason);
    // MaxHtWthEstablish for the preview of `item`: the extents, or nothing when it failed (and
    // said so).
    std::optional<preview::StationExtents> extentsEstablished(const PreviewItem& item);
    std::optional<PreviewItem> m_failedPreview;
    bool m_redrawingForResize = false;
    // The reasons previewTooFar has boxed since the file was loaded.
    QStringList m_toldTooFar;
    // Labels station `index` with its own position and draws it.
    void showStation(int index);
    // Prior and Next, on unless the station shown is the first or the last.
    void enableSteps();
    // Moves the slider onto station `index`, or shows it where the slider stays.
    void stepTo(int index);

    // ---- Printer set-up (winMain_printer.cpp): the printer report, the page set-up, sheet
    // tiling, the shape builders and the sheet description; the work is done in printing/.
  public:
    virtual void printerSetHighestResolution();
    void pbChangePrintPara_Action();
    virtual void printerSetUpDialog();
    virtual void toggleLandscapePortrait();

    virtual int riRequiredRowCol(int paperSize, int drawingSize);
    virtual QString rsGridID(int col, int row);
    // The origin of sheet (col, row), from the printable size, rezY and how far the drawing
    // being printed reaches (currentExtremes).
    virtual void getOffsetX_OffsetY_CrossSec(int numCol, int numRow, int col, int row, int& offX,
                                             int& offY);
    virtual void getOffsetX_OffsetY_Profile(int numCol, int numRow, int col, int row, int& offX,
                                            int& offY);
    // What the origins are worked out from, as the window holds it now.
    TilingInput tilingInput() const;

    virtual void o2D_Oval(OvalShape* shape, double wth, double ht, double x, double y,
                          bool fromCorner, double border, QColor borderColor, double borderWidth,
                          double fill, QColor fillColor);
    virtual void o2D_Rect(RectShape* shape, double wth, double ht, double x, double y,
                          bool fromCorner, double border, QColor borderColor, double borderWidth,
                          double fill, QColor fillColor);
    virtual void o2D_StringShape(StringShape* shape, const QString& text, double x, double y,
                                 int hAlign, int vAlign, double fill, QColor fillColor);
    virtual void o2D_StringStyle(StringShape* shape, const QString& font, double size, int unit,
                                 bool bold, bool italic, bool underline);
    virtual void o2D_CurveShapeHoriz(CurveShape* shape, double x1, double x2, double y,
                                     double border, QColor borderColor, double borderWidth);
    virtual void o2D_CurveShapeVert(CurveShape* shape, double x, double y1, double y2,
                                    double border, QColor borderColor, double borderWidth);
    virtual void o2D_CurveShapeStraight(CurveShape* shape, double x1, double x2, double y1,
                                        double y2, double border, QColor borderColor,
                                        double borderWidth);
    virtual void o2D_Polygon(FigureShape* shape, const Array<double>* aPoint, double x, double y,
                             double border, QColor borderColor, double borderWidth, double fill,
                             QColor fillColor);

    // The four copies of the sheet's description on the page `g` (the job's page gPrinter).
    virtual void drawDescription(const Ref<Graphics>& g, const QString& sDescription);

  private:
    // Rewrites the printer report in taPrinter.
    void ShowUserPrintParameters();
    void wirePrinter();

    // ---- Printing (winMain_print.cpp): the print buttons, the sheet drawing steps and drivers
    // on the window's own state, the hidden test buttons and the calibration square.
  public:
    virtual void drawGridCrossSec(QPainter& g, int offX, int offY);
    virtual void drawWaterCircleCrossSec(QPainter& g, int offX, int offY);
    void drawShellWhich(int offX, int offY, int index);
    void drawShell(QPainter& g, int offX, int offY);
    void printCrossSection(int index);
    void drawWaterCircleProfile(QPainter& g, int offX, int offY);
    void drawGridProfile(QPainter& g, int offX, int offY);
    void drawProfile(QPainter& g, int offX, int offY);
    void printProfile();
    void pbPrint_Action();
    void pbPrintStern_Action();
    void pbPrintOld_Action();
    void pbPrintNew_Action();
    void pbDrawLine_Action();
    void pbForcePaint_Action();
    virtual void drawCentralSquare(QPainter& g, int inches);

  private:
    void wirePrint();
    // Caps the resolution of the settings the print dialog chose, rewrites the report and
    // paints the window at once, before the first page.
    void adoptPrintDialogSettings();
    // The print dialog for a one-page test print, which begins its page and marks it waiting;
    // false when the dialog was cancelled.
    bool beginTestPage();

    // ---- Application shell (winMain_shell.cpp): the shared window, the menu bar and its
    // items, Quit, and the three help marks.
  public:
    // The open main window, or a new one (which then opens).
    static winMain* sharedInstance();
    // The window's menu bar: the shared one, installed by Layout.
    QMenuBar* menuBar() const;
    // Where the laid-out content starts: below a menu bar inside the window.
    int contentTop() const { return m_contentTop; }
    QAction* EditMenu() const;
    QAction* EditSelectAll() const;
    QAction* UntitledMenu0() const;
    QAction* EditClear() const;
    QAction* EditPaste() const;
    QAction* EditCopy() const;
    QAction* EditCut() const;
    QAction* UntitledMenu1() const;
    QAction* EditUndo() const;
    QAction* FileMenu() const;
    QAction* FileQuit() const;
    QAction* miAbout() const;
    void pbQuit_Action();
    // The help marks: each opens its topic and never claims the press.
    bool labHelpOverview_MouseDown(int x, int y);
    bool labHelpCrossSection_MouseDown(int x, int y);
    bool labHelpGridSize_MouseDown(int x, int y);

  private:
    void Layout();
    void wireShell();
    QAction* menuItem(const char* name) const;
    QPointer<QMenuBar> m_menuBar;
    // Height of a menu bar drawn inside the window, above the controls; 0 for a desktop bar.
    int m_contentTop = 0;
};

} // namespace vp
