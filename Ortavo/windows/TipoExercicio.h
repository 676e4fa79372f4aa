// The exercise type picker: a data combo offering Digitação (0) and Musical (1).
#pragma once

#include <QWidget>

namespace Selvano {
class Selvano;
}

namespace Ortavo {

class TipoExercicio : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int TipoExercicio READ tipoExercicio WRITE setTipoExercicio)
    Q_PROPERTY(QString Text READ Text WRITE setText)

public:
    explicit TipoExercicio(QWidget* pai = nullptr);

    // Column 1 of the current row; the first row's while nothing was picked.
    int tipoExercicio() const;
    // Selects row v + 1 (0 Digitação, 1 Musical); other numbers reach the combo unchanged.
    void setTipoExercicio(int v);
    QString Text() const;
    void setText(const QString& texto);

    Selvano::Selvano* combo() const { return m_selvano; }

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void preencher();

    Selvano::Selvano* m_selvano;
    bool m_preenchido = false;
};

} // namespace Ortavo
