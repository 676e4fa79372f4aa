// The colouring of script code as RTF: word lists, the five colour slots, the font, and the
// conversion of plain text into the exact RTF the editor shows.
#pragma once

#include "CromelExport.h"

#include <Com/CorOle.h>

#include <QHash>
#include <QList>
#include <QString>

#include <array>

namespace Cromel {

class CROMEL_EXPORT ConversorRTF
{
public:
    static const QString ReservedWordsPadrao;
    static const QString FunctionsConstPadrao;

    // Order of the colour slots, which is also their order in the colour table.
    enum Slot { Normal, Reservada, Funcao, Comentario, Citacao };

    ConversorRTF();

    QString ReservedWords() const { return m_reservadas.lista; }
    void setReservedWords(const QString& lista) { m_reservadas.definir(lista); }
    QString FunctionsConst() const { return m_funcoes.lista; }
    void setFunctionsConst(const QString& lista) { m_funcoes.definir(lista); }

    QString nomeFonte() const { return m_nomeFonte; }
    void setNomeFonte(const QString& nome) { m_nomeFonte = nome; }
    double tamanhoFonte() const { return m_tamanhoFonte; }
    void setTamanhoFonte(double pontos) { m_tamanhoFonte = pontos; }

    Com::CorOle cor(Slot s) const { return m_cores[size_t(s)]; }
    void setCor(Slot s, Com::CorOle c) { m_cores[size_t(s)] = c; }

    static QString ColorToRTF(Com::CorOle c);
    QString BuildRTFHeader() const;
    QString ConvertToRTF(const QString& texto) const;

    // A stretch of the shown text in one colour: it ends before `fim`; `cor` is the RTF colour
    // number (0 none, 2 reserved words in bold, 3 functions, 4 comments, 5 quoted text).
    struct Faixa
    {
        qsizetype fim;
        int cor;
    };
    // What the RTF of ConvertToRTF shows, without writing it: the text with its words spelled as
    // in the lists and its lines ended by "\n", cut into stretches of one colour. False, and
    // nothing made, when the text has more lines than the conversion takes as lines.
    bool colorir(const QString& texto, QString& visivel, QList<Faixa>& faixas) const;

private:
    // A blank-separated list and, for speed, its words: a word is in the list when it has a
    // blank on each side; it is written as the first element equal to it ignoring case.
    struct ListaPalavras
    {
        QString lista;
        QHash<QString, QString> grafia; // lower case -> spelling, words with blanks around
        void definir(const QString& l);
        const QString* achar(const QString& peca) const;
        // The same with the piece already in lower case.
        const QString* acharMinuscula(const QString& chave) const;
    };
    void converterLinha(QString& linha, QString& saida) const;

    ListaPalavras m_reservadas;
    ListaPalavras m_funcoes;
    QString m_nomeFonte = QStringLiteral("Courier");
    double m_tamanhoFonte = 9;
    std::array<Com::CorOle, 5> m_cores;
};

} // namespace Cromel
