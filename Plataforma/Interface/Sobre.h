// The about box: a window titled Titulo with the logo, the version text and the credit lines,
// shown in the two colours.
#pragma once

#include "InterfaceExport.h"

#include <Com/CorOle.h>

#include <QDialog>
#include <QPixmap>
#include <QStringList>

class QLabel;
class QScrollArea;

namespace Interface {

class INTERFACE_EXPORT Sobre : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString Titulo READ Titulo WRITE setTitulo)
    Q_PROPERTY(QString Versao READ Versao WRITE setVersao)
    Q_PROPERTY(quint32 Cor1 READ Cor1 WRITE setCor1)
    Q_PROPERTY(quint32 Cor2 READ Cor2 WRITE setCor2)

public:
    explicit Sobre(QWidget* pai = nullptr);

    QString Titulo() const { return windowTitle(); }
    void setTitulo(const QString& titulo) { setWindowTitle(titulo); }
    QString Versao() const { return m_versao; }
    void setVersao(const QString& versao);
    // Cor1 is the background of the box, Cor2 the colour of its texts.
    Com::CorOle Cor1() const { return m_cor1; }
    void setCor1(Com::CorOle cor);
    Com::CorOle Cor2() const { return m_cor2; }
    void setCor2(Com::CorOle cor);
    // The credit lines, shown in order; the box reads them when it is shown.
    QStringList& Linhas() { return m_linhas; }
    QPixmap Logo() const { return m_logo; }
    void setLogo(const QPixmap& logo);

    // The lines as the box shows them (one per line).
    QString textoLinhas() const;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void aplicarCores();

    QString m_versao;
    Com::CorOle m_cor1 = 0xFFFFFF;
    Com::CorOle m_cor2 = 0;
    QStringList m_linhas;
    QPixmap m_logo;
    QLabel* m_lblLogo;
    QLabel* m_lblVersao;
    QLabel* m_lblLinhas;
    QScrollArea* m_rolagem;
};

} // namespace Interface
