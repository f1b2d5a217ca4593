/*
 * Builds the text lines of each failure-report form and sends them through emitReport to the
 * platform's debug log and message box. Each form composes its owner line with ownerLine and its
 * "owner.member" line with dotted. It also decides whether a log line goes out and whether the box
 * comes before it. caughtReason and appendPath work on an exception in flight: the first rethrows
 * the current exception to read its text, the second extends a message before the caller rethrows.
 */
#include "platform/Report.h"

#include "platform/Exceptions.h"
#include "platform/Platform.h"

namespace vp::report {

namespace {
QString kindWord(Owner kind)
{
    switch (kind) {
    case Owner::Window: return QStringLiteral("WINDOW");
    case Owner::Class: return QStringLiteral("CLASS");
    case Owner::Module: return QStringLiteral("MODULE");
    }
    // Reached only for a value outside the three enumerators; such a kind is named CLASS.
    return QStringLiteral("CLASS");
}

QString dotted(const QString& owner, const QString& member) { return owner + u'.' + member; }

// A report's box lines, with one more plain line where `detail` says what went wrong.
QStringList withDetail(QStringList lines, const QString& detail)
{
    if (!detail.isEmpty()) lines << detail;
    return lines;
}
} // namespace

QString ownerLine(Owner kind, const QString& owner, bool spaced)
{
    // For Owner::Module and owner "Lib", the spaced form gives " MODULE : Lib" and the plain form
    // gives "MODULE: Lib".
    return spaced ? u' ' + kindWord(kind) + QStringLiteral(" : ") + owner
                  : kindWord(kind) + QStringLiteral(": ") + owner;
}

void emitReport(const QString& logLine, const QStringList& boxLines, bool boxFirst)
{
    Platform& p = platform();
    // The log line goes before the box by default; oops passes boxFirst to reverse that order. An
    // empty log line or an empty box list is skipped, which lets singleLine send a box alone.
    if (!boxFirst && !logLine.isEmpty()) p.debugLog(logLine);
    if (!boxLines.isEmpty()) p.messageBox(boxLines.join(kLineEnd));
    if (boxFirst && !logLine.isEmpty()) p.debugLog(logLine);
}

void boxedMethod(Owner kind, const QString& owner, const QString& method, const QString& detail)
{
    emitReport(QStringLiteral("Exception - ") + dotted(owner, method),
               withDetail({QStringLiteral("--- Exception ---"), ownerLine(kind, owner),
                           QStringLiteral("METHOD: ") + method, dotted(owner, method)},
                          detail));
}

void boxedControlEvent(Owner kind, const QString& owner, const QString& control,
                       const QString& event)
{
    // Owner "w", control "b" and event "E" give "w.b.E" as both the log text and the last box
    // line.
    const QString path = owner + u'.' + control + u'.' + event;
    emitReport(QStringLiteral("Exception: ") + path,
               {QStringLiteral("--- Exception ---"), ownerLine(kind, owner),
                QStringLiteral("CONTROL: ") + control, QStringLiteral("EVENT: ") + event, path});
}

void boxedOwnEvent(Owner kind, const QString& owner, const QString& handler,
                   const QString& event, const QString& logLine)
{
    // Unlike the other boxed forms, the log line comes whole from the caller and is not built
    // here.
    emitReport(logLine, {QStringLiteral("--- Exception ---"), ownerLine(kind, owner),
                         QStringLiteral("EVENT HANDLER: ") + handler,
                         QStringLiteral("EVENT NAME: ") + event, dotted(owner, event)});
}

void spacedMethod(Owner kind, const QString& owner, const QString& method, const QString& detail)
{
    emitReport(QStringLiteral(" Exception - ") + dotted(owner, method),
               withDetail({QStringLiteral(" - - - Exception - - - "), ownerLine(kind, owner, true),
                           QStringLiteral(" METHOD : ") + method, dotted(owner, method)},
                          detail));
}

void customControl(const QString& control, const QString& memberLabel, const QString& member,
                   bool spaced)
{
    if (spaced) {
        emitReport(QStringLiteral(" Exception - ") + control + QStringLiteral(" : ") + member,
                   {QStringLiteral(" - - - Exception - - - "),
                    QStringLiteral(" Custom Control : ") + control,
                    u' ' + memberLabel + QStringLiteral(" : ") + member});
    } else {
        emitReport(QStringLiteral("Exception - ") + control + QStringLiteral(": ") + member,
                   {QStringLiteral("--- Exception ---"),
                    QStringLiteral("Custom Control: ") + control,
                    memberLabel + QStringLiteral(": ") + member});
    }
}

void oops(Owner kind, const QString& owner, const QString& member, const QString& typeName,
          const QString& logLine, const QString& memberLabel, bool withType)
{
    QStringList box{QStringLiteral("Oops! ") + dotted(owner, member), ownerLine(kind, owner),
                    memberLabel + QStringLiteral(": ") + member};
    // With withType false the TYPE line is dropped, whatever typeName holds.
    if (withType) box << QStringLiteral("TYPE: ") + typeName;
    emitReport(logLine.isEmpty() ? QStringLiteral("Exception - ") + dotted(owner, member)
                                 : logLine,
               box, /*boxFirst=*/true);
}

void singleLine(const QString& owner, const QString& method, bool withLog)
{
    const QString line = QStringLiteral("Exception: ") + owner + u' ' + method;
    // An empty log line makes emitReport show the box alone.
    emitReport(withLog ? line : QString(), {line});
}

void classAndMethod(const QString& owner, const QString& method)
{
    emitReport(QStringLiteral("Exception - ") + dotted(owner, method),
               {QStringLiteral("Exception - CLASS: ") + owner + QStringLiteral(" * METHOD: ") +
                    method,
                dotted(owner, method)});
}

QString caughtReason()
{
    try {
        // A bare throw with no exception in flight calls std::terminate, so this works only inside
        // a catch handler.
        throw;
    } catch (const RuntimeException& e) {
        // An exception with an empty message is named by its type instead.
        return e.message().isEmpty() ? e.typeName() : e.message();
    } catch (const std::exception& e) {
        const QString what = QString::fromLocal8Bit(e.what());
        // An empty what() falls back to the name that exceptionTypeName gives.
        return what.isEmpty() ? exceptionTypeName(e) : what;
    } catch (...) {
        return QStringLiteral("An unknown failure");
    }
}

void appendPath(RuntimeException& e, const QString& path)
{
    // A message "Bad" and a path "a.b" become "Bad", a carriage return, then "a.b".
    e.setMessage(e.message() + u'\r' + path);
}

} // namespace vp::report
