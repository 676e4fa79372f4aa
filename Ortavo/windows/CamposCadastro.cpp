/*
 * Keeps the list of a maintenance window's input fields and lays each one out in a grid row with a
 * caption and, when required, a red mark beside it. Fields are held through QPointer, so destroyed
 * ones are skipped when clearing or locking. Read-only fields are locked when registered and again
 * whenever travar runs. The required flag is stored as a widget property, which obrigatorio reads
 * back.
 */
#include "CamposCadastro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace Ortavo {

namespace {

// Turns a caption such as "Nome:" into "Nome" for screen readers: it is trimmed, its trailing
// colons are removed, and it is trimmed again.
QString nomeAcessivel(QString legenda)
{
    legenda = legenda.trimmed();
    while (legenda.endsWith(QLatin1Char(':')))
        legenda.chop(1);
    return legenda.trimmed();
}

} // namespace

CamposCadastro::CamposCadastro(QWidget* janela) : QObject(janela), m_janela(janela) {}

void CamposCadastro::registrar(QWidget* campo, int opcoes)
{
    // Null or already registered fields are ignored, so a field is listed only once and only the
    // options of its first registration apply.
    if (!campo || m_campos.contains(campo))
        return;
    m_campos << campo;
    if (opcoes & Obrigatorio)
        campo->setProperty("obrigatorio", true);
    if (opcoes & SoLeitura) {
        m_soLeitura << campo;
        Utilvar::fTravaCampo(campo, true);
    }
}

QLabel* CamposCadastro::linha(QGridLayout* grade, int linha, const QString& legenda, QWidget* campo,
                              int opcoes, int colunas, int coluna)
{
    auto* rotulo = new QLabel(legenda, m_janela);
    rotulo->setBuddy(campo);
    // An accessible name set beforehand is kept.
    if (campo->accessibleName().isEmpty())
        campo->setAccessibleName(nomeAcessivel(legenda));
    if (opcoes & Obrigatorio) {
        // The caption keeps its exact text; the mark stands beside it.
        auto* marca = new QLabel(QStringLiteral("*"), m_janela);
        marca->setObjectName(campo->objectName() + QStringLiteral("_obrigatorio"));
        marca->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
        marca->setToolTip(QStringLiteral("Preenchimento obrigatório"));
        campo->setToolTip(QStringLiteral("Preenchimento obrigatório"));
        auto* caixa = new QHBoxLayout;
        caixa->setContentsMargins(0, 0, 0, 0);
        caixa->setSpacing(2);
        caixa->addWidget(rotulo);
        caixa->addWidget(marca);
        caixa->addStretch();
        grade->addLayout(caixa, linha, coluna);
    } else {
        grade->addWidget(rotulo, linha, coluna);
    }
    // The field goes one column to the right of the caption and spans colunas columns.
    grade->addWidget(campo, linha, coluna + 1, 1, colunas);
    registrar(campo, opcoes);
    return rotulo;
}

bool CamposCadastro::obrigatorio(const QWidget* campo) const
{
    return campo && campo->property("obrigatorio").toBool();
}

void CamposCadastro::limpar()
{
    for (const QPointer<QWidget>& c : m_campos)
        if (c)
            Utilvar::fLimpaCampo(c);
}

void CamposCadastro::travar(bool travar, Com::CorOle cor)
{
    for (const QPointer<QWidget>& c : m_campos)
        if (c)
            Utilvar::fTravaCampo(c, travar || m_soLeitura.contains(c), cor);
}

bool CamposCadastro::validar() const
{
    return Utilvar::fValidaCampos(m_janela);
}

} // namespace Ortavo
