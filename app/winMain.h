#pragma once
// The main window: it owns the loaded design and the printer state, carries every control the
// user works with, and hands the work to the reader, the preview and the printing.
#include "model/DesignState.h"
#include "printing/PrinterState.h"

#include <QWidget>

class QPainter;

#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace vp {

class OvalDecoration;
class RoundRectDecoration;

class winMain : public QWidget, public DesignState, public PrinterState {
    Q_OBJECT
public:
    explicit winMain(QWidget* parent = nullptr);
    ~winMain() override;

    // The controls, by the names the rest of the code uses.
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
    RoundRectDecoration* rrSliderBackground() const { return m_rrSliderBackground; }
    QPushButton* pbQuit() const { return m_pbQuit; }
    QPushButton* pbPrintOld() const { return m_pbPrintOld; }
    QPushButton* pbPrintNew() const { return m_pbPrintNew; }
    QPushButton* pbDrawLine() const { return m_pbDrawLine; }
    QPushButton* pbForcePaint() const { return m_pbForcePaint; }
    QWidget* cnShow() const { return m_cnShow; }
    QWidget* cnShowCase() const { return m_cnShowCase; }

    // ===== Printing (app/winMain_print.cpp): the print buttons, the sheet drawing steps and
    // drivers on the window's own state, the hidden test buttons and the calibration square.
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
    // ===== end of printing

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();

    // ===== Printing (app/winMain_print.cpp)
    void wirePrint();
    // Caps the resolution of the settings the print dialog chose and rewrites the report.
    void adoptPrintDialogSettings();
    // The print dialog for a one-page test print: its page, or Nil when cancelled.
    Ref<Graphics> openTestPrintJob();
    // ===== end of printing

    // A control keeps its distance to the window edges it is locked to.
    enum Lock { L = 1, T = 2, R = 4, B = 8 };
    struct Anchor {
        QWidget* control;
        QRect start;
        int locks;
    };
    template <class W>
    W* place(W* control, const char* name, int left, int top, int width, int height, int locks,
             bool shown);
    std::vector<Anchor> m_anchors;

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
    QWidget* m_cnShow = nullptr;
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
    QWidget* m_cnShowCase = nullptr;
    QPushButton* m_pbDrawLine = nullptr;
    QPushButton* m_pbForcePaint = nullptr;
};

} // namespace vp
