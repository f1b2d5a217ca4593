#pragma once
#include "platform/Platform.h"

namespace vp {

// The real desktop services.
class QtPlatform : public Platform {
public:
    void messageBox(const QString& text) override;
    void debugLog(const QString& line) override;
    void beep() override;
    QDateTime now() override;
    QString documentsFolder() override;
    QString desktopFolder() override;
    QString workingFolder() override;
    QString openFileDialog(const QString& title, const QString& folder,
                           const QString& filter) override;
    bool printDialog(PrinterSetup& setup) override;
    bool pageSetupDialog(PrinterSetup& setup) override;
    bool openUrl(const QString& url) override;
    QRect availableScreenGeometry() override;
};

} // namespace vp
