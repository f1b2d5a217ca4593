// Choosing and reading a print file, the window's Open event, and the profile holders.
#include "app/winMain.h"

#include "model/PrintFileReader.h"
#include "model/PrintFileTypes.h"
#include "platform/Exceptions.h"
#include "platform/Platform.h"
#include "platform/PrinterSetup.h"
#include "platform/Report.h"
#include "preview/StationNavigation.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>

#include <exception>

namespace vp {

namespace {

const QString kWinMain = QStringLiteral("winMain");

// Adds ".txt" to the file's name on disk and returns the new path. Only a plain file is
// renamed, and the name is never taken from another file: when the new name exists, or the
// rename fails, the file is read under its own name.
QString renamedWithTxt(const QString& path)
{
    if (!QFileInfo(path).isFile()) return path;
    const QString target = path + QStringLiteral(".txt");
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) return path;
    return QFile::rename(path, target) ? target : path;
}

} // namespace

void winMain::wireReader()
{
    connect(pbOpenFileAny(), &QPushButton::clicked, this,
            asAction([this] { pbOpenFileAny_Action(); }));
    connect(pbOpenFile(), &QPushButton::clicked, this, asAction([this] { pbOpenFile_Action(); }));
    connect(slLocXS(), &QSlider::valueChanged, this, asAction([this] { slLocXS_ValueChanged(); }));
    connect(pbSlidePrior(), &QPushButton::clicked, this,
            asAction([this] { pbSlidePrior_Action(); }));
    connect(pbSlideNext(), &QPushButton::clicked, this, asAction([this] { pbSlideNext_Action(); }));
    connect(rbBow(), &QRadioButton::clicked, this, asAction([this] { rbBow_Action(); }));
    connect(rbStern(), &QRadioButton::clicked, this, asAction([this] { rbStern_Action(); }));
}

void winMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_openEventDone) {
        const ActionScope action(this);
        Event_Open();
    }
}

void winMain::Event_Open()
{
    m_openEventDone = true;
    try {
        LoadedDesign& loaded = m_design.loaded;
        loaded.profile_Pos_Ht_Dpth.makeNew();
        loaded.profileHoldBow.makeNew();
        loaded.profileHoldStern.makeNew();
        m_printer.thePrinterSetup = newPrinterSetup();
        loaded.crossSecOrProfile = -1;
        UI_AfterSelection();
        printerSetHighestResolution();
        ShowUserPrintParameters();
    } catch (...) {
        report::boxedOwnEvent(report::Owner::Class, kWinMain, kWinMain, QStringLiteral("Open"),
                              QStringLiteral("Exception: winMain winMain: Open"));
    }
}

void winMain::pbOpenFileAny_Action()
{
    try {
        OpenFileStoreContents(0);
    } catch (...) {
        report::boxedControlEvent(report::Owner::Class, kWinMain, QStringLiteral("pbOpenFileAny"),
                                  QStringLiteral("Action"));
    }
}

void winMain::pbOpenFile_Action()
{
    try {
        OpenFileStoreContents(1);
    } catch (...) {
        report::boxedControlEvent(report::Owner::Class, kWinMain, QStringLiteral("pbOpenFile"),
                                  QStringLiteral("Action"));
    }
}

void winMain::OpenFileStoreContents(int flag)
{
    // A file that is not taken (the dialog cancelled, the file refused or failing part way)
    // leaves the design that was open, and all the window shows of it, as they were: its own
    // message says why.

    // What the reader says went wrong, as the failure report's last line.
    QString readerReason;
    try {
        const Ref<FileType> type =
            flag != 0 ? PrintFileTypes::ftPlainText() : PrintFileTypes::ftAnyFile();
        QString path = platform().openFileDialog(QStringLiteral("Select a VSPF file"),
                                                 openDialogFolder(), deref(type).dialogFilter());
        if (path.isEmpty()) return;

        const QString name = QFileInfo(path).fileName();
        const bool endsInTxt = name.endsWith(QLatin1String(".txt"));
        const bool accepted = name.endsWith(QLatin1String("VSPF.txt")) ||
                              (flag == 0 && name.endsWith(QLatin1String("VSPF")));
        if (!accepted) {
            platform().messageBox(QStringLiteral("You can only select VSPF files. ") + name +
                                  QStringLiteral(" does not have the right name for a VSPF file."));
            return;
        }
        if (!endsInTxt) path = renamedWithTxt(path);

        QByteArray bytes;
        try {
            bytes = PrintFileLines::readFileBytes(path);
        } catch (const RuntimeException& e) {
            readerReason = e.message();
            throw;
        }
        PrintFileLines in(bytes);
        bytes.clear();
        const PrintFileKind kind = printFileKind(in.linesLeft() > 0 ? in.readLine() : QString());
        if (kind == PrintFileKind::Other) {
            platform().messageBox(
                QStringLiteral("That is not a VornskelPrint file. It is some other file."));
            return;
        }

        // The file is read into a copy; the window's design changes only once all of it has
        // been read, so a file that fails part way leaves nothing half loaded. Taking the copy
        // whole keeps the window's profile lists and gives them the rows read.
        LoadedDesign loaded = m_design.loaded;
        QString description;
        try {
            description = kind == PrintFileKind::CrossSection ? readCrossSectionBody(in, loaded)
                                                              : readProfileBody(in, loaded);
        } catch (const std::exception& e) {
            readerReason = in.failureReason(e);
            throw;
        }
        // A profile of a kind the reader does not know: it has said so, and there is nothing
        // to preview or print.
        if (loaded.crossSecOrProfile == -1) return;
        m_design.loaded = std::move(loaded);
        showLoadedDesign(description);
    } catch (...) {
        report::boxedMethod(report::Owner::Class, kWinMain, QStringLiteral("OpenFileStoreContents"),
                            readerReason);
    }
}

void winMain::showLoadedDesign(const QString& description)
{
    const LoadedDesign& design = m_design.loaded;
    // A new load says again what cannot be previewed, even of the same file.
    m_toldTooFar.clear();
    // The description's lines end in carriage returns; the label breaks lines at LF.
    deref(lzDescription()).setText(QString(description).replace(QChar(13), QChar(10)));
    const bool stations = design.crossSecOrProfile == 0;
    if (stations) {
        // The slider runs over the positions in whatever order the file gives them, and starts
        // at the lowest. Its handler stays out of this: the new file is drawn below, once,
        // whether or not the value moved.
        QSlider& slider = deref(slLocXS());
        const preview::PositionRange range = preview::positionRange(design.xSecPosition);
        {
            const QSignalBlocker quiet(slider);
            slider.setRange(range.lowest, range.highest);
            slider.setValue(range.lowest);
        }
        // The station the value selects, as the slider's handler chooses it: with the stations
        // in order, the first.
        m_design.indexShowCrossSec =
            preview::stationNearest(design.xSecPosition, slider.value(), -1);
    }
    // A profile is drawn here, by its Bow selection.
    UI_AfterSelection();
    if (stations) {
        showStation(m_design.indexShowCrossSec);
        enableSteps();
    }
}

QString winMain::openDialogFolder()
{
    // A Documents folder that does not exist would be offered as the name of a file.
    const QString documents = platform().documentsFolder();
    return QFileInfo(documents).isDir() ? documents : platform().homeFolder();
}

void winMain::BowSternProfileUse(int which)
{
    try {
        LoadedDesign& loaded = m_design.loaded;
        Dou3Array& source = (which == 2 ? loaded.profileHoldStern : loaded.profileHoldBow).rows();
        Dou3Array& working = loaded.profile_Pos_Ht_Dpth.rows();
        const int last = source.uBound();
        working.myRedim(last);
        for (int i = 0; i <= last; ++i)
            working.set(i, source.get1(i), source.get2(i), source.get3(i));
    } catch (...) {
        report::boxedMethod(report::Owner::Window, kWinMain, QStringLiteral("BowSternProfileUse"));
    }
}

} // namespace vp
