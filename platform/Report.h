#pragma once
// The failure reports. Each form builds its exact lines and sends them to the debug log and the
// message box of the current platform, in the form's own order. The lines of a box are joined
// by the platform's line end.
#include <QString>
#include <QStringList>

namespace vp {

class RuntimeException;

namespace report {

// Who owns the failing member, as the owner line names it.
enum class Owner { Window, Class, Module };

// "WINDOW: name", "CLASS: name" or "MODULE: name" (spaced: " WINDOW : name" ...).
QString ownerLine(Owner kind, const QString& owner, bool spaced = false);

// The raw form every report is made of: an optional debug-log line (empty for none) and a
// message box of `boxLines`, the log line first unless `boxFirst`.
void emitReport(const QString& logLine, const QStringList& boxLines, bool boxFirst = false);

// Boxed, for a method: log "Exception - owner.method"; box "--- Exception ---",
// "<OWNER>: owner", "METHOD: method", "owner.method", and `detail` as one more line where given
// (a plain line saying what went wrong).
void boxedMethod(Owner kind, const QString& owner, const QString& method,
                 const QString& detail = {});

// Boxed, for a control's event: log "Exception: owner.control.event"; box
// "--- Exception ---", "WINDOW: owner", "CONTROL: control", "EVENT: event",
// "owner.control.event".
void boxedControlEvent(Owner kind, const QString& owner, const QString& control,
                       const QString& event);

// Boxed, for a window's or the application's own event: the given log line (such as
// "Exception: winMain winMain: Open"); box "--- Exception ---", "<OWNER>: owner",
// "EVENT HANDLER: handler", "EVENT NAME: event", "owner.event".
void boxedOwnEvent(Owner kind, const QString& owner, const QString& handler,
                   const QString& event, const QString& logLine);

// The spaced boxed variant: log " Exception - owner.method"; box " - - - Exception - - - ",
// " <OWNER> : owner", " METHOD : method", "owner.method", and `detail` as for boxedMethod.
void spacedMethod(Owner kind, const QString& owner, const QString& method,
                  const QString& detail = {});

// The custom-control form: log "Exception - control: member"; box "--- Exception ---",
// "Custom Control: control", "<memberLabel>: member" with no dotted line. `memberLabel` is
// "Method Name" or "Event Name". Spaced: log " Exception - control : member"; box
// " - - - Exception - - - ", " Custom Control : control", " <memberLabel> : member".
void customControl(const QString& control, const QString& memberLabel, const QString& member,
                   bool spaced = false);

// "Oops!", for run-time exceptions: box "Oops! owner.member", "<OWNER>: owner",
// "<memberLabel>: member", "TYPE: typeName"; then the log line, by default
// "Exception - owner.member". An empty `typeName` with `withType` false drops the TYPE line.
void oops(Owner kind, const QString& owner, const QString& member, const QString& typeName,
          const QString& logLine = {}, const QString& memberLabel = QStringLiteral("METHOD"),
          bool withType = true);

// Single line: "Exception: owner method", as a log line and a box, or as a box alone.
void singleLine(const QString& owner, const QString& method, bool withLog = true);

// Class and method line: log "Exception - owner.method"; box
// "Exception - CLASS: owner * METHOD: method", "owner.method".
void classAndMethod(const QString& owner, const QString& method);

// The reason a caught failure gives, as the last line of its box: the message of our own
// exceptions, the text of any other standard one. Call it only inside a handler.
QString caughtReason();

// Re-raise: appends a carriage return and `path` to the exception's message; the caller then
// rethrows it with `throw;`.
void appendPath(RuntimeException& e, const QString& path);

} // namespace report
} // namespace vp
