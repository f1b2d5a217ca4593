#pragma once
// The main window: it owns the loaded design and the printer state, carries every control the
// user works with, and hands the work to the reader, the preview and the printing.
#include "model/DesignState.h"
#include "printing/PrinterState.h"

#include <QWidget>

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

protected:
    void resizeEvent(QResizeEvent* event) override;

    // ---- Reading print files, the window's Open event and the station navigation
    // (app/winMain_reader.cpp, app/winMain_preview.cpp). Public so tests can drive them as
    // the platform and the controls do.
public:
    // The window's Open event: profile lists, loaded-file kind -1, control states (and the
    // printer set-up). Runs once, when the window is first shown, unless called before.
    void Event_Open();
    // Chooses a print file (flag 0: any file, else plain text) and reads it.
    virtual void OpenFileStoreContents(int flag);
    void pbOpenFileAny_Action();
    void pbOpenFile_Action();
    // Makes the bow (1, or any other value) or the stern (2) profile the working profile.
    void BowSternProfileUse(int which);
    // The control states that follow every file choice.
    void UI_AfterSelection();
    void slLocXS_ValueChanged();
    void pbSlidePrior_Action();
    void pbSlideNext_Action();
    void rbBow_Action();
    void rbStern_Action();
    // Previews station `which`, or the working profile.
    void ShowX_Sec(int which);
    void ShowProfile();
    // The extents common to all stations, so every station previews at one scale.
    void MaxHtWthEstablish();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void wireReader();
    bool m_openEventDone = false;
    // ---- end of reading print files

private:
    void CreateControls();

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
