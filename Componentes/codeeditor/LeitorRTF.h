// Reads the RTF subset the editor writes and reads back: font and colour tables, \cfN, \b,
// \fN, \fsN, \par, \line, \tab, \'hh, \uN, escaped characters; other destinations are skipped.
#pragma once

#include "CromelExport.h"

#include <QList>
#include <QString>
#include <QTextCharFormat>

class QTextCursor;

namespace Cromel {

// A run of text with one format; "\n" inside it separates paragraphs.
struct Trecho
{
    QString texto;
    QTextCharFormat formato;
};

class CROMEL_EXPORT LeitorRTF
{
public:
    // Text that is no RTF (it does not start with "{\rtf") is taken as plain text.
    static QList<Trecho> ler(const QString& rtf);
    // Inserts the runs at the cursor, replacing its selection.
    static void inserir(QTextCursor& cursor, const QList<Trecho>& trechos);
    static QString textoDe(const QList<Trecho>& trechos);
};

} // namespace Cromel
