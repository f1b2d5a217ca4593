#pragma once
// The application object and the program's start-up and exit.
#include <QApplication>

namespace vp {

class App : public QApplication
{
    Q_OBJECT
  public:
    // From here on, a write past a file-size limit fails and is reported rather than ending
    // the program (failWritesPastFileSizeLimit).
    App(int& argc, char** argv);

    // Nothing to set up beyond what the toolkit does.
    void Constructor();
    // The menu-enabling event: left empty, so automatic enabling alone decides.
    void Event_EnableMenuItems();
    // The About item: shows the about box, non-modal. False when that failed.
    bool _miAbout_Action();

    // Makes the shared menu bar the application's and binds the About item to this object.
    void installMenuBar();

  private:
    void enableMenuItems();
};

class winMain;

// The start-up steps after the print-file types and the application object: the application's
// name and version, the shared menu bar, and the main window, which opens.
winMain* openMainWindow(App& app);
// The exit list: the windows still open, the print-file types, then the shared menu bar.
void closeWindows();

// Runs the whole program: print-file types, App, menu bar, main window, event loop, exit list.
// Returns the process's exit code.
int startUp(int& argc, char** argv);

} // namespace vp
