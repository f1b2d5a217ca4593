#pragma once
#include "platform/Platform.h"

#include <memory>

class QFileDialog;
class QMessageBox;

namespace vp {

// The real desktop services.
class QtPlatform : public Platform {
public:
    // The box messageBox shows: plain text, its rows split at carriage returns too, a child
    // of `parent` (so centred on it), else of the active window.
    static std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, QWidget* parent);
    // The open-file dialog: in `folder`, with no file name filled in.
    static std::unique_ptr<QFileDialog>
    makeOpenFileDialog(const QString& title, const QString& folder, const QString& filter);

    void beep() override;
    QDateTime now() override;
    QString documentsFolder() override;
    QString desktopFolder() override;
    QString homeFolder() override;
    QString workingFolder() override;
    QString openFileDialog(const QString& title, const QString& folder,
                           const QString& filter) override;
    bool printDialog(PrinterSetup& setup) override;
    bool pageSetupDialog(PrinterSetup& setup) override;
    bool openUrl(const QString& url) override;
    QRect availableScreenGeometry() override;

  protected:
    void showMessageBox(const QString& text, QWidget* parent) override;
    void writeDebugLog(const QString& line) override;
};

} // namespace vp
