/*
 * Maps one row of tblExercicios onto an Exercicio and writes its history rows. The three
 * enumerated fields are held as indexes, checked against ";"-separated item lists by the local
 * Enumeracao helper, which also turns a text into an index. Writes build a field list and go
 * through Gravacao, inside a transaction for fGravar. Loads route the enumerated columns through
 * their text setters and every other column by property name. fProcurar builds the filtered search
 * over the table.
 */
#include "Exercicio.h"

#include "Gravacao.h"

#include <Conexil/Campos.h>
#include <Conexil/ConexaoBD.h>
#include <Com/ErroCom.h>
#include <Vb/Numeros.h>
#include <Conexil/Registros.h>
#include <Utilvar/UtilDados.h>

#include <cmath>

namespace Ortavo {

const QString Exercicio::kListaPosicaoDedo =
    QStringLiteral("Indefinido;Numérico Direito;Numérico Topo;Qwerty;Asdfg;Zxcvb");
const QString Exercicio::kListaTipo = QStringLiteral("Digitação;Musical;Todos");
const QString Exercicio::kListaModulo = QStringLiteral("Iniciante;Intermediário;Avançado;Numérico");

namespace {

const QString kTabela = QStringLiteral("tblExercicios");

// Holds a reference to one of the Exercicio list texts, plus the property name used as the error's
// source and the error's description; every call splits the list afresh.
struct Enumeracao
{
    const QString& lista;
    QString origem;
    QString descricao;

    QStringList itens() const { return lista.split(QLatin1Char(';')); }

    [[noreturn]] void invalido() const
    {
        throw Com::ErroCom(Com::vbObjectError, origem, descricao);
    }

    // Tipo has three items, so 0 to 2 pass while 3 or -1 raise.
    int validar(int indice) const
    {
        if (indice < 0 || indice >= itens().size())
            invalido();
        return indice;
    }

    QString texto(int indice) const { return itens().value(indice); }

    // Traced: "" gives 0; a numeric text of 2.5 rounds to 2 and is then range-checked; "MUSICAL"
    // matches "Musical" and gives 1; any other text raises. The 1e9 bound keeps the conversion to
    // int in range.
    int indiceDoTexto(const QString& texto) const
    {
        if (texto.isEmpty())
            return validar(0);
        if (const auto numero = Vb::lerNumero(texto)) {
            const double inteiro = Vb::arredondarPar(*numero);
            if (!std::isfinite(inteiro) || std::fabs(inteiro) > 1e9)
                invalido();
            return validar(int(inteiro));
        }
        const QStringList lista = itens();
        const QString procurado = texto.toLower();
        for (int i = 0; i < lista.size(); ++i)
            if (lista[i].toLower() == procurado)
                return i;
        // invalido never returns, so no value is needed here.
        invalido();
    }
};

// Each pairs a list with the property name and message its errors carry.
const Enumeracao kPosicaoDedo{Exercicio::kListaPosicaoDedo, QStringLiteral("PosicaoDedo"),
                              QStringLiteral("Valor não é válido")};
const Enumeracao kTipo{Exercicio::kListaTipo, QStringLiteral("Tipo"),
                       QStringLiteral("Valor Inválido")};
const Enumeracao kModulo{Exercicio::kListaModulo, QStringLiteral("Modulo"),
                         QStringLiteral("Valor Inválido")};

} // namespace

Exercicio::Exercicio(QObject* pai) : QObject(pai) {}

Exercicio::~Exercicio() = default;

void Exercicio::setPosicaoDedoIDX(int indice)
{
    m_posicaoDedo = kPosicaoDedo.validar(indice);
}
QString Exercicio::PosicaoDedo() const
{
    return kPosicaoDedo.texto(m_posicaoDedo);
}
void Exercicio::setPosicaoDedo(const QString& texto)
{
    m_posicaoDedo = kPosicaoDedo.indiceDoTexto(texto);
}

void Exercicio::setTipoIDX(int indice)
{
    m_tipo = kTipo.validar(indice);
}
QString Exercicio::Tipo() const
{
    return kTipo.texto(m_tipo);
}
void Exercicio::setTipo(const QString& texto)
{
    m_tipo = kTipo.indiceDoTexto(texto);
}

void Exercicio::setModuloIDX(int indice)
{
    m_modulo = kModulo.validar(indice);
}
QString Exercicio::Modulo() const
{
    return kModulo.texto(m_modulo);
}
void Exercicio::setModulo(const QString& texto)
{
    m_modulo = kModulo.indiceDoTexto(texto);
}

int Exercicio::Count() const
{
    Conexil::Registros r;
    r.Open(QStringLiteral("SELECT Count(ID) As Qtde FROM tblExercicios"), Gravacao::conexao(), 2,
           3);
    return Gravacao::lerInteiro(r.Valor(QStringLiteral("qtde")));
}

bool Exercicio::fGravar(bool New)
{
    using Gravacao::adicionar;
    // The enumerated fields are stored as their indexes, not their texts, and Pontos is widened to
    // double for the e_Duplo field.
    Conexil::Campos campos;
    adicionar(campos, QStringLiteral("Descricao"), Conexil::e_Texto, Descricao);
    adicionar(campos, QStringLiteral("Modulo"), Conexil::e_Longo, m_modulo);
    adicionar(campos, QStringLiteral("Exercicio"), Conexil::e_Texto, Texto);
    adicionar(campos, QStringLiteral("QdeErros"), Conexil::e_Longo, QdeErros);
    adicionar(campos, QStringLiteral("TempoMax"), Conexil::e_Longo, TempoMax);
    adicionar(campos, QStringLiteral("Pontos"), Conexil::e_Duplo, double(Pontos));
    adicionar(campos, QStringLiteral("Criador"), Conexil::e_Texto, Criador);
    adicionar(campos, QStringLiteral("Bloqueado"), Conexil::e_Booleano, Bloqueado);
    adicionar(campos, QStringLiteral("Site"), Conexil::e_Texto, Site);
    adicionar(campos, QStringLiteral("Tipo"), Conexil::e_Longo, m_tipo);
    adicionar(campos, QStringLiteral("PosicaoDedo"), Conexil::e_Longo, m_posicaoDedo);

    // Only the row write runs inside the transaction; the field list is built before it. The
    // result is always true, since a failure leaves as an exception.
    Gravacao::emTransacao([&](Conexil::ConexaoBD&) {
        Gravacao::gravarLinha(kTabela, campos, New, ID, QStringLiteral("Exercicio - fGravar"));
    });
    return true;
}

void Exercicio::carregarColunas(const QStringList& colunas, const QVariantList& valores)
{
    for (int i = 0; i < colunas.size(); ++i) {
        const QString& coluna = colunas[i];
        // Names and values are paired by position; a missing value reads as an invalid QVariant.
        const QVariant& valor = valores.value(i);
        // The enumerated properties check the stored index and may raise: set them directly.
        if (coluna.compare(QLatin1String("PosicaoDedo"), Qt::CaseInsensitive) == 0)
            setPosicaoDedo(Gravacao::lerTextoOpcional(valor));
        else if (coluna.compare(QLatin1String("Tipo"), Qt::CaseInsensitive) == 0)
            setTipo(Gravacao::lerTextoOpcional(valor));
        else if (coluna.compare(QLatin1String("Modulo"), Qt::CaseInsensitive) == 0)
            setModulo(Gravacao::lerTextoOpcional(valor));
        else
            Gravacao::atribuirPorNome(*this, coluna, valor);
    }
}

bool Exercicio::fCarregar(int id)
{
    fClear();
    Conexil::Registros r;
    r.Open(QStringLiteral("SELECT * FROM tblExercicios WHERE ID = ?"), Gravacao::conexao(), 2, 3,
           {id});
    if (r.Eof())
        return false;
    carregarColunas(r.nomesColunas(), r.valoresLinha());
    return true;
}

bool Exercicio::fCarregar2(const QString& condicao, const QVariantList& valores)
{
    Conexil::Registros r;
    // The condition text is spliced into the SQL as it stands; only the values go in as
    // parameters.
    r.Open(QStringLiteral("SELECT * FROM tblExercicios WHERE %1 ORDER BY ID").arg(condicao),
           Gravacao::conexao(), 2, 3, valores);
    if (r.Eof())
        return false;
    // Only the first row is read, and since nothing is cleared, fields whose columns are absent
    // from the result keep their previous values.
    carregarColunas(r.nomesColunas(), r.valoresLinha());
    return true;
}

QString Exercicio::fNomeCampo(int indice)
{
    static const QStringList nomes = {
        QStringLiteral("ID"),        QStringLiteral("Descricao"), QStringLiteral("Modulo"),
        QStringLiteral("Exercicio"), QStringLiteral("QdeErros"),  QStringLiteral("TempoMax"),
        QStringLiteral("Pontos"),    QStringLiteral("Criador"),   QStringLiteral("Bloqueado"),
        QStringLiteral("Site"),      QStringLiteral("Tipo"),      QStringLiteral("PosicaoDedo")};
    return nomes.value(indice);
}

std::unique_ptr<Exercicio> Exercicio::fCopy() const
{
    // The fields are copied directly, so the indexes skip validation; the copy has no parent
    // object.
    auto copia = std::make_unique<Exercicio>();
    copia->ID = ID;
    copia->Descricao = Descricao;
    copia->m_modulo = m_modulo;
    copia->Texto = Texto;
    copia->QdeErros = QdeErros;
    copia->TempoMax = TempoMax;
    copia->Pontos = Pontos;
    copia->Criador = Criador;
    copia->Bloqueado = Bloqueado;
    copia->Site = Site;
    copia->m_tipo = m_tipo;
    copia->m_posicaoDedo = m_posicaoDedo;
    return copia;
}

bool Exercicio::fDelete(int id)
{
    // Returns true whenever the statement raises nothing.
    Gravacao::conexao().fExecuta(QStringLiteral("DELETE FROM tblExercicios WHERE ID = ?"), {id});
    return true;
}

QString Exercicio::fProcurar(int tipo, int modulo)
{
    // ID > 0 keeps rows with a key of 0 or below out of the list; the key column is shown as
    // "Número".
    QString sql = QStringLiteral(
        "SELECT tblExercicios.ID AS \"Número\", tblExercicios.Descricao, tblExercicios.QdeErros, "
        "tblExercicios.TempoMax, tblExercicios.Exercicio, tblExercicios.Pontos "
        "FROM tblExercicios WHERE tblExercicios.ID > 0");
    QVariantList valores;
    // Example: tipo 1 with modulo -1 adds only the Tipo filter, giving one parameter bound to 1.
    if (tipo != e_Todos) {
        sql += QStringLiteral(" AND tblExercicios.Tipo = ?");
        valores << tipo;
    }
    if (modulo != -1) {
        sql += QStringLiteral(" AND tblExercicios.Modulo = ?");
        valores << modulo;
    }
    sql += QStringLiteral(" ORDER BY Modulo ASC, ID ASC");
    return Utilvar::fPesquisa(sql, valores);
}

// The indexes go back to item 0 of each list: "Indefinido", "Digitação" and "Iniciante".
void Exercicio::fClear()
{
    ID = 0;
    Descricao.clear();
    m_modulo = 0;
    Texto.clear();
    QdeErros = 0;
    TempoMax = 0;
    Pontos = 0;
    Criador.clear();
    Bloqueado = false;
    Site.clear();
    m_tipo = 0;
    m_posicaoDedo = 0;
}

void Exercicio::fGravaHistorico(int idUsuario, int erros, const QString& tempo, int pontos,
                                bool aprovado)
{
    using Gravacao::adicionar;
    // Unlike fGravar, the history row is written straight on the connection with no transaction;
    // the time text goes into an e_Longo field and the points into an e_Simples field.
    Conexil::Campos campos;
    adicionar(campos, QStringLiteral("ID_Usuario"), Conexil::e_Longo, idUsuario);
    adicionar(campos, QStringLiteral("ID_Exercicio"), Conexil::e_Longo, ID);
    adicionar(campos, QStringLiteral("Erros"), Conexil::e_Longo, erros);
    adicionar(campos, QStringLiteral("Tempo"), Conexil::e_Longo, tempo);
    adicionar(campos, QStringLiteral("Pontos"), Conexil::e_Simples, pontos);
    adicionar(campos, QStringLiteral("Aprovado"), Conexil::e_Booleano, aprovado);
    Conexil::ConexaoBD& cnn = Gravacao::conexao();
    cnn.fExecuta(cnn.fMontaSQL(QStringLiteral("tblHistoricoExercicio"), 0, campos));
}

} // namespace Ortavo
