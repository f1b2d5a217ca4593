#pragma once
// The two file types the open dialog filters print files by: plain text for the hidden
// "Open File" button, any file for "Open File (Any)". Made once at start-up, before the
// application object, and handed out by reference for the whole run.
#include "platform/Ref.h"

#include <QString>
#include <QStringList>

namespace vp {

struct FileType
{
    QString Name;
    QString Extensions; // ".ext;" entries, as stored
    QString MacType;
    QString MacCreator;
    QString MimeType;
    bool Imported = false;
    QString ConformsTo;
    QString UTI;

    // The extensions of `Extensions` without their points ("txt", "cpp", ...).
    QStringList extensionList() const;
    // The open dialog's filter for this type: empty (every file) for a type without
    // extensions, else "Name (*.ext1 *.ext2 ...)".
    QString dialogFilter() const;
};

namespace PrintFileTypes {

// Makes and registers both types, replacing any made before.
void instantiateTypes();
// Releases both types, stored and registered, when the program ends; what a caller still holds
// stays valid. Asking again does nothing.
void releaseTypes();
// The stored types (Nil before instantiateTypes and after releaseTypes).
Ref<FileType> ftPlainText();
Ref<FileType> ftAnyFile();

// Registers a type with the program once; asking again does nothing.
void registerType(const Ref<FileType>& type);
bool isRegistered(const Ref<FileType>& type);

} // namespace PrintFileTypes
} // namespace vp
