/*
 * Keeps the program's settings in two places. The key/value config reads and writes the connection
 * flag and the database install number. The XML rowset file "Config.xml" beside the program stores
 * the skin folder and is loaded into the object's properties by column name. fGravar replaces that
 * file only after a fresh copy has been written and read back. The skin folder falls back to an
 * installed folder, which tests can override, whenever the stored one does not exist.
 * gConfiguracao creates one shared instance on first use, and liberarConfiguracao destroys it so
 * the next call builds a new one.
 */
#include "Configuracao.h"

#include <Com/ErroCom.h>
#include <Conexil/Campos.h>
#include <Conexil/Registros.h>
#include <Utilvar/Utilvar.h>
#include <Vb/Conversoes.h>
#include <Vb/Numeros.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QSaveFile>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Ortavo {

namespace {

const QString kOrigem = QStringLiteral("Configuracao");
// The run-time error for a path or file that cannot be accessed.
const QString kSecaoBd = QStringLiteral("config_bd");
const QString kPastaSkinPadrao = QStringLiteral("/opt/Fabrilo/Ortavo/Skins/Default");

// Empty until definirPastaSkinInstalada sets it; while it is empty the fixed installed path is
// used.
QString& pastaSkinSubstituta()
{
    static QString pasta;
    return pasta;
}

QString aoLadoDoPrograma(const QString& nome)
{
    return Utilvar::pastaPrograma() + QLatin1Char('/') + nome;
}

// A stored yes/no: "True"/"False" in either language, or a number (non-zero is true).
bool lerBooleano(const QString& texto)
{
    // Text such as "True" or "False" is settled here. Anything else must parse as a number after
    // trimming, so " 2 " gives true and "0" gives false.
    if (const auto logico = Vb::lerTextoLogico(texto))
        return *logico;
    const auto numero = Vb::lerNumero(texto.trimmed());
    // Text that is neither a yes/no word nor a number raises the type-mismatch error instead of
    // reading as false.
    if (!numero)
        throw Com::erroVb(Com::Erros::TiposIncompativeis, kOrigem);
    return *numero != 0;
}

// The writable property whose name equals the column's, letter case ignored.
QMetaProperty propriedadeDaColuna(const QObject& objeto, const QString& coluna)
{
    const QMetaObject* meta = objeto.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        // The first writable property matching by name wins; a read-only property with the same
        // name is passed over.
        if (p.isWritable() && coluna.compare(QLatin1String(p.name()), Qt::CaseInsensitive) == 0)
            return p;
    }
    // A column with no matching writable property stops the load with this error and leaves no
    // default.
    throw Com::ErroCom(
        438, kOrigem,
        QStringLiteral("O objeto não dá suporte para a propriedade ou método \"%1\"").arg(coluna));
}

} // namespace

Configuracao::Configuracao(QObject* pai) : QObject(pai)
{
    // The file is created with an empty schema on first construction, so fCarregar always has a
    // file to open.
    if (!Utilvar::fExisteArquivo(CFG_FILE()))
        gravaArquivoVazio(CFG_FILE());
}

bool Configuracao::CNN_OK() const
{
    // The default "False" makes a missing entry read as not connected. Values are written as
    // "1"/"0", and lerBooleano accepts both forms.
    return lerBooleano(
        Utilvar::fLeConfig(kTitulo, QStringLiteral("cnn_ok"), kSecaoBd, QStringLiteral("False")));
}

void Configuracao::setCNN_OK(bool ok)
{
    Utilvar::fGravaConfig(kTitulo, QStringLiteral("cnn_ok"), kSecaoBd,
                          ok ? QStringLiteral("1") : QStringLiteral("0"));
}

int Configuracao::Instalacao_BD() const
{
    return Vb::CLng(
        Utilvar::fLeConfig(kTitulo, QStringLiteral("install_bd"), kSecaoBd, QStringLiteral("0")));
}

void Configuracao::setInstalacao_BD(int instalacao)
{
    Utilvar::fGravaConfig(kTitulo, QStringLiteral("install_bd"), kSecaoBd,
                          QString::number(instalacao));
}

QString Configuracao::EXEPath() const
{
    return aoLadoDoPrograma(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString Configuracao::DDLPath() const
{
    return aoLadoDoPrograma(QStringLiteral("ddl.xml"));
}

QString Configuracao::CFG_FILE() const
{
    return aoLadoDoPrograma(QStringLiteral("Config.xml"));
}

QString Configuracao::UpdateFile() const
{
    // A stored update path is used only while that file exists; otherwise it falls back to
    // "update.exe" beside the program.
    if (Utilvar::fExisteArquivo(m_updateFile))
        return m_updateFile;
    return aoLadoDoPrograma(QStringLiteral("update.exe"));
}

QString Configuracao::SkinPath()
{
    // Reading the folder can change it: a missing folder is replaced with the installed one, which
    // also updates the library-wide value.
    if (!Utilvar::fExistePasta(m_skinPath))
        setSkinPath(pastaSkinInstalada());
    return m_skinPath;
}

void Configuracao::setSkinPath(const QString& pasta)
{
    m_skinPath = pasta;
    // Kept in step with the library-wide skin value, so each setter call also changes what every
    // other user of it sees.
    Utilvar::global().setSkinPath(pasta);
}

bool Configuracao::fGravar()
{
    // The new file is built beside the old one on a fresh copy of the empty file (so the
    // schema never varies), read back to prove it whole, and only then renamed over the old
    // one: a failure at any step leaves the previous configuration in place.
    const QString novo = CFG_FILE() + QStringLiteral(".novo");
    // After a successful rename the ".novo" file no longer exists, so this removal only clears
    // leftovers from an early return or a throw.
    const auto descarta = qScopeGuard([&novo] { QFile::remove(novo); });
    gravaArquivoVazio(novo);

    // Read before the file is opened, because SkinPath() may itself replace a missing folder.
    const QString skin = SkinPath();
    Conexil::Registros registros;
    registros.fAbrirArquivo(novo);
    registros.AddNew();
    registros.setValor(QStringLiteral("SkinPath"), skin);
    registros.Update();
    // A failed save returns false, leaving the old file in place and the new one for the guard to
    // delete.
    if (!registros.fSalvarArquivo(novo))
        return false;
    registros.Close();

    Conexil::Registros conferido;
    conferido.fAbrirArquivo(novo);
    // Exactly one row holding the same skin text proves the new file was written whole.
    if (conferido.RecordCount() != 1 ||
        Utilvar::fNz(conferido.Valor(QStringLiteral("SkinPath"))).toString() != skin)
        throw Com::ErroCom(
            Com::Erros::AcessoCaminho, kOrigem,
            QStringLiteral("O arquivo \"%1\" não foi gravado por inteiro").arg(novo));
    conferido.Close();

    // std::rename replaces the target in one step on POSIX, so readers see either the old file or
    // the new one.
    if (std::rename(QFile::encodeName(novo).constData(),
                    QFile::encodeName(CFG_FILE()).constData()) != 0)
        throw Com::ErroCom(Com::Erros::AcessoCaminho, kOrigem,
                           QStringLiteral("Não foi possível substituir \"%1\": %2")
                               .arg(CFG_FILE(), QString::fromLocal8Bit(std::strerror(errno))));
    return true;
}

bool Configuracao::fCarregar()
{
    Conexil::Registros registros;
    registros.fAbrirArquivo(CFG_FILE());
    const bool temLinha = registros.RecordCount() > 0;
    if (temLinha) {
        registros.MoveFirst();
        const Conexil::Campos campos = registros.Fields();
        // Fields are numbered from 1. Each column is written into the property of the same name as
        // text, with a null value read as empty text.
        for (int i = 1; i <= campos.Count(); ++i) {
            const Conexil::Campo& campo = campos.Item(i);
            propriedadeDaColuna(*this, campo.Nome)
                .write(this, Utilvar::fNz(campo.Valor).toString());
        }
    }
    registros.Close();
    // SkinPath() has already swapped a missing folder for the installed one. This branch runs only
    // when that folder is missing too, and then it saves the folder beside the program.
    if (!Utilvar::fExistePasta(SkinPath())) {
        setSkinPath(aoLadoDoPrograma(QStringLiteral("Skins/Default")));
        fGravar();
    }
    // False when the file holds no row; the skin fallback above still runs in that case.
    return temLinha;
}

std::unique_ptr<Configuracao> Configuracao::fCopy()
{
    // Only the skin folder is carried over to the copy.
    auto copia = std::make_unique<Configuracao>();
    copia->setSkinPath(SkinPath());
    return copia;
}

QString Configuracao::pastaSkinInstalada()
{
    // Setting an empty override brings back the fixed installed path.
    return pastaSkinSubstituta().isEmpty() ? kPastaSkinPadrao : pastaSkinSubstituta();
}

void Configuracao::definirPastaSkinInstalada(const QString& pasta)
{
    pastaSkinSubstituta() = pasta;
}

QByteArray Configuracao::arquivoVazio()
{
    const QByteArray tipo =
        "            <s:datatype dt:type='string' dt:maxLength='4294967295' rs:precision='0' "
        "rs:long='true' rs:maybenull='false'/>";
    const QByteArray fimAtributo = "        </s:AttributeType>";
    const QList<QByteArray> linhas = {
        "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'",
        "    xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'",
        "    xmlns:rs='urn:schemas-microsoft-com:rowset'",
        "    xmlns:z='#RowsetSchema'>",
        "<s:Schema id='RowsetSchema'>",
        "    <s:ElementType name='row' content='eltOnly' rs:updatable='true'>",
        "        <s:AttributeType name='SkinPath' rs:number='1' rs:nullable='true' "
        "rs:write='true'>",
        tipo,
        fimAtributo,
        "        <s:AttributeType name='UpdateFile' rs:number='2' rs:nullable='true' "
        "rs:write='true'>",
        tipo,
        fimAtributo,
        "        <s:extends type='rs:rowbase'/>",
        "    </s:ElementType>",
        "</s:Schema>",
        "</xml>",
    };
    QByteArray texto;
    for (const QByteArray& linha : linhas)
        texto += linha + "\r\n";
    return texto;
}

void Configuracao::gravaArquivoVazio(const QString& caminho) const
{
    const QByteArray texto = arquivoVazio();
    // Unbuffered, so a short write (a full disk) shows in write() instead of vanishing in
    // the flush at commit.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        arquivo.write(texto) != texto.size() || !arquivo.commit())
        throw Com::ErroCom(Com::Erros::AcessoCaminho, kOrigem,
                           QStringLiteral("Não foi possível gravar \"%1\": %2")
                               .arg(caminho, arquivo.errorString()));
}

namespace {
std::unique_ptr<Configuracao>& instancia()
{
    static std::unique_ptr<Configuracao> c;
    return c;
}
} // namespace

Configuracao& gConfiguracao()
{
    // Built on the first call. After liberarConfiguracao the next call builds a new instance,
    // which reruns the constructor's file check.
    if (!instancia())
        instancia() = std::make_unique<Configuracao>();
    return *instancia();
}

void liberarConfiguracao()
{
    instancia().reset();
}

} // namespace Ortavo
