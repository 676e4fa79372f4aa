// A fresh application database (the project's schema) in a temporary folder, opened as the
// global connection the games library reads through its default host; scripted dialogs; and
// a host whose modal show runs a scripted "player" instead of waiting.
#pragma once

#include <Ludarin/Anfitriao.h>
#include <Ludarin/ValoresLudarin.h>

#include <Conexil/Conexao.h>
#include <Conexil/ConexaoBD.h>
#include <Conexil/StringConexao.h>
#include <Testes/TestSupport.h>
#include <Utilvar/DialogosRoteiro.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace TesteJogos {

// A result row without its key: "user|game|points|level|kept".
inline QString linha(int usuario, int jogo, int pontos, int nivel, int manter)
{
    // Pipe-joined so a whole table compares as one sorted QStringList, e.g. linha(1, 2, 120, 0, 0)
    // gives "1|2|120|0|0".
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(usuario)
        .arg(jogo)
        .arg(pontos)
        .arg(nivel)
        .arg(manter);
}

// Runs the player's moves while the game window is "shown", then closes it.
class AnfitriaoTeste : public Ludarin::Anfitriao
{
public:
    // Set by a test to act as the player; left empty, the window is shown and closed at once, as
    // if the player closed it without playing.
    std::function<void(QWidget*)> jogar;
    QList<QString> titulos; // caption of every window shown

    // Records the caption, shows, plays and closes in one synchronous call, so the modal show
    // returns with the game over and the test can check what was stored.
    void mostrarModal(QWidget* janela) override
    {
        titulos << janela->windowTitle();
        janela->show();
        if (jogar)
            jogar(janela);
        janela->close();
    }
};

class BancoJogos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        arquivo = pasta.filePath(QStringLiteral("Ortavo.ozw"));
        {
            // Created empty before connecting, so the connection opens a blank file that the
            // schema script then fills.
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        Conexil::Conexao& global = Conexil::conexaoGlobal();
        global.StringConexao =
            Conexil::StringConexao::montar(Conexil::StringConexao::ProvedorSQLite, arquivo);
        global.fAbrir();

        // The schema holds no quoted text: statements end at each ";".
        QFile schema(Teste::pastaFontes() + QStringLiteral("/banco/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        QStringList semComentarios;
        // Whole lines starting with "--" are dropped before splitting on ";", so a semicolon
        // inside a comment line cannot cut a statement.
        for (const QString& l : QString::fromUtf8(schema.readAll()).split(QLatin1Char('\n')))
            if (!l.trimmed().startsWith(QStringLiteral("--")))
                semComentarios << l;
        // Empty pieces, such as the text after the last ";", are skipped.
        for (const QString& sql : semComentarios.join(QLatin1Char('\n')).split(QLatin1Char(';')))
            if (!sql.trimmed().isEmpty())
                cnn().fExecuta(sql);

        // Message boxes go to a scripted dialog set: tests queue answers with responderMensagem
        // and read back chamadas.
        dialogos = &Utilvar::DialogosRoteiro::instalarNovo();
        auto novo = std::make_unique<AnfitriaoTeste>();
        anfitriao = novo.get();
        // The host is installed as the library's default; the raw pointer kept here lets tests set
        // jogar and read titulos.
        Ludarin::instalarAnfitriao(std::move(novo));
        // Player 0 and an empty skin folder reset library-wide values that would otherwise carry
        // over from one test to the next.
        Ludarin::setUsuarioLogado(0);
        Ludarin::setSkinPath(QString());
    }

    void TearDown() override
    {
        // Undoes SetUp: host, shared values and dialogs, then the connection, which is closed
        // before the fixture's temporary folder is removed with it.
        Ludarin::instalarAnfitriao(nullptr);
        Ludarin::setUsuarioLogado(0);
        Ludarin::setSkinPath(QString());
        Utilvar::Dialogos::instalar(nullptr);
        Conexil::conexaoGlobal().fFechar();
    }

    static Conexil::ConexaoBD& cnn() { return Conexil::conexaoGlobal().Cnn(); }

    static int inserirUsuario(const QString& nomeCompleto)
    {
        cnn().fExecuta(
            QStringLiteral("INSERT INTO tblUsuarios (Nome, Nome_Completo) VALUES (?, ?)"),
            {nomeCompleto.section(QLatin1Char(' '), 0, 0).toLower(), nomeCompleto});
        return int(cnn().UltimoIDInserido());
    }

    // By default the game has the single character "a" and opens the falling-letters window, so a
    // typed "a" is always a hit.
    static int inserirJogo(const QString& nome, const QVariant& descricao,
                           const QVariant& parametros = QStringLiteral("a"),
                           const QString& callForm = QStringLiteral("frmFallingLetters"))
    {
        cnn().fExecuta(QStringLiteral("INSERT INTO tblJogoCadastro (Nome, Descricao, Parametros, "
                                      "CallForm) VALUES (?, ?, ?, ?)"),
                       {nome, descricao, parametros, callForm});
        return int(cnn().UltimoIDInserido());
    }

    static int inserirResultado(int usuario, int jogo, int pontos, int nivel, int manter)
    {
        cnn().fExecuta(QStringLiteral("INSERT INTO tblJogoUsuario (ID_Usuario, ID_Jogo, Pontos, "
                                      "Nivel, Manter) VALUES (?, ?, ?, ?, ?)"),
                       {usuario, jogo, pontos, nivel, manter});
        return int(cnn().UltimoIDInserido());
    }

    // Every result row without its key, sorted: a snapshot to compare.
    static QStringList resultados()
    {
        QStringList r;
        Conexil::Registros rs =
            cnn().fExecuta(QStringLiteral("SELECT ID_Usuario, ID_Jogo, Pontos, Nivel, Manter FROM "
                                          "tblJogoUsuario"));
        for (; !rs.Eof(); rs.MoveNext())
            r << linha(rs.Valor("ID_Usuario").toInt(), rs.Valor("ID_Jogo").toInt(),
                       rs.Valor("Pontos").toInt(), rs.Valor("Nivel").toInt(),
                       rs.Valor("Manter").toInt());
        // Sorted because the SELECT has no ORDER BY: comparisons must not depend on row order.
        r.sort();
        return r;
    }

    QTemporaryDir pasta;
    QString arquivo;
    Utilvar::DialogosRoteiro* dialogos = nullptr;
    AnfitriaoTeste* anfitriao = nullptr;
};

} // namespace TesteJogos
