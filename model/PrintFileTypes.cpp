/*
 * Keeps the two print-file types and a registry of types in one function-local Store, so they
 * outlive every caller from first use to the end of the run. instantiateTypes makes each type,
 * puts it in its slot and registers it. releaseTypes erases both from the registry and empties the
 * slots, while any Ref a caller still holds keeps its type alive. FileType turns its semicolon
 * list into extensions and from those into an open-dialog filter.
 */
#include "model/PrintFileTypes.h"

#include <vector>

namespace vp {

namespace {

struct Store
{
    Ref<FileType> plainText;
    Ref<FileType> anyFile;
    std::vector<Ref<FileType>> registered;
};

Store& store()
{
    // Made at the first call, so the slots and registry exist whatever order the callers run in.
    static Store s;
    return s;
}

} // namespace

QStringList FileType::extensionList() const
{
    QStringList result;
    // Splitting plain text's list gives ".asc" … ".txt" and a last entry of two quote characters;
    // that entry has no leading point and is skipped, while ".txt" becomes "txt".
    for (const QString& entry : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Only ".ext" entries name an extension; the list's closing quotes do not.
        if (entry.size() < 2 || !entry.startsWith(QLatin1Char('.'))) continue;
        result << entry.mid(1);
    }
    return result;
}

QString FileType::dialogFilter() const
{
    const QStringList extensions = extensionList();
    // A type without extensions, such as any file's empty list, gives "", which the dialog takes
    // as every file.
    if (extensions.isEmpty()) return {};
    QStringList patterns;
    for (const QString& e : extensions)
        patterns << QStringLiteral("*.") + e;
    // For plain text this builds "text/plain (*.asc *.ascii … *.txt)".
    return Name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

namespace PrintFileTypes {

void instantiateTypes()
{
    auto plain = std::make_shared<FileType>();
    store().plainText = plain;
    plain->Name = QStringLiteral("text/plain");
    plain->Extensions = QStringLiteral(".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;"
                                       ".java;.m2;.m3;.mak;.text;.txt;\"\"");
    plain->MacType = QStringLiteral("TEXT");
    plain->MacCreator = QStringLiteral("????");
    plain->MimeType = QString();
    plain->Imported = true;
    plain->ConformsTo = QStringLiteral("public.data, public.content");
    plain->UTI = QStringLiteral("public.text");
    registerType(plain);

    auto any = std::make_shared<FileType>();
    store().anyFile = any;
    any->Name = QStringLiteral("special/any");
    any->Extensions = QString();
    any->MacType = QStringLiteral("????");
    any->MacCreator = QStringLiteral("????");
    any->MimeType = QString();
    any->Imported = true;
    any->ConformsTo = QString();
    registerType(any);
}

void releaseTypes()
{
    std::vector<Ref<FileType>>& registered = store().registered;
    // std::erase removes every registry entry equal to each slot's pointer, so both types leave
    // the registry before their slots are emptied.
    for (const Ref<FileType>& type : {store().plainText, store().anyFile})
        std::erase(registered, type);
    store().plainText = nullptr;
    store().anyFile = nullptr;
}

Ref<FileType> ftPlainText()
{
    return store().plainText;
}
Ref<FileType> ftAnyFile()
{
    return store().anyFile;
}

void registerType(const Ref<FileType>& type)
{
    // Null is ignored, and so is a pointer already present, so each type appears at most once.
    if (!type || isRegistered(type)) return;
    store().registered.push_back(type);
}

bool isRegistered(const Ref<FileType>& type)
{
    // Compared by pointer, not by Name: two distinct types with the same name both count as
    // registered.
    for (const Ref<FileType>& t : store().registered)
        if (t == type) return true;
    return false;
}

} // namespace PrintFileTypes
} // namespace vp
