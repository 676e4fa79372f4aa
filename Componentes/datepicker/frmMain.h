// The month calendar window each control keeps; the control never shows it.
#pragma once

#include <QWidget>

class QCalendarWidget;

namespace Fechora {

class frmMain : public QWidget
{
    Q_OBJECT
public:
    explicit frmMain(QWidget* dono);

    QCalendarWidget* ccrpPadrao() const { return m_calendario; }
    // Months shown in rows and columns; the calendar draws one month, the window keeps both.
    void definirMeses(int linhas, int colunas);
    int linhasDeMeses() const { return m_linhas; }
    int colunasDeMeses() const { return m_colunas; }
    void definirPlano(bool plano);
    void definirCorDeFundo(const QColor& cor);

signals:
    void DevolveTexto(const QString& data);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    QCalendarWidget* m_calendario;
    int m_linhas = 1;
    int m_colunas = 1;
};

} // namespace Fechora
