/*
 * Drives the typing-exercise window against a fresh database. Each test seeds exercises and a
 * learner, opens the window, presses Iniciar and sends key and input-method events to the
 * TxtDigitado box. It advances a fake clock and then calls the window's tmrTempo_Timer slot
 * directly. Dialogs are answered from a scripted queue that also records titles, texts, icons and
 * beeps, and each answer is queued before the action that shows its message. Tests check both what
 * was shown and what reached tblUsuarios, tblUsuarioExercicio and tblHistoricoExercicio.
 */
#include <Ortavo/windows/frmDuzurirereda.h>
#include <Ortavo/windows/VisorTexto.h>

#include <Ortavo/core/tests/BancoRegistros.h>

#include <Utilvar/DialogosRoteiro.h>
#include <Com/Relogio.h>
#include <Ortavo/core/Usuario.h>
#include <Utilvar/UtilJanelas.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using Ortavo::frmDuzurirereda;
using Ortavo::gUsuario;
using Ortavo::VisorTexto;
using Utilvar::DialogosRoteiro;
using Utilvar::Resposta;

namespace {

// A fresh database in a temporary folder with one learner and a short course: three typing
// exercises and a song after them. The learner starts at the first exercise.
class JanelaDigitacaoTest : public BancoRegistros
{
protected:
    void SetUp() override
    {
        BancoRegistros::SetUp();
        // Each row holds a description, text, errors allowed, time allowed and points. ex3 allows
        // no error and is worth 2.5 points.
        ex1 = exercicio(QStringLiteral("Primeiro"), QStringLiteral("ab c"), 4, 2, 10);
        ex2 = exercicio(QStringLiteral("Segundo"), QStringLiteral("Café"), 4, 2, 6);
        ex3 = exercicio(QStringLiteral("Terceiro"), QStringLiteral("fim"), 0, 2, 2.5);
        // The song, with Tipo 1, follows the three exercises; its ID is not kept.
        cnn().fExecuta(QStringLiteral("INSERT INTO tblExercicios (Descricao, Modulo, Exercicio, "
                                      "QdeErros, TempoMax, Pontos, Criador, Bloqueado, Site, "
                                      "Tipo, PosicaoDedo) VALUES ('Canção', 0, 'qwe', 0, 2, 5, "
                                      "'', 0, '', 1, 0)"));
        cnn().fExecuta(QStringLiteral("INSERT INTO tblUsuarios (Nome_Completo, Administrador, "
                                      "Nome, Nota, Senha, Permissoes) VALUES ('Aluno Teste', 0, "
                                      "'aluno', 5, 'x', '')"));
        // The learner starts with Nota 5, and ligar points them at ex1.
        usuario = int(cnn().UltimoIDInserido());
        ligar(ex1);

        // The fake clock and scripted dialogs replace the real ones for the window; TearDown
        // removes them.
        Com::instalarRelogio(&relogio);
        dialogos = &DialogosRoteiro::instalarNovo();
    }

    void TearDown() override
    {
        // The window goes first, while the clock, dialogs and user it may use are still installed.
        janela.reset();
        Utilvar::Dialogos::instalar(nullptr);
        Com::instalarRelogio(nullptr);
        Ortavo::liberarUsuario();
        BancoRegistros::TearDown();
    }

    // Inserts one typing exercise (Tipo 0) with bound values and returns its new ID.
    static int exercicio(const QString& descricao, const QString& texto, int qdeErros, int tempoMax,
                         double pontos)
    {
        cnn().fExecuta(QStringLiteral("INSERT INTO tblExercicios (Descricao, Modulo, Exercicio, "
                                      "QdeErros, TempoMax, Pontos, Criador, Bloqueado, Site, "
                                      "Tipo, PosicaoDedo) VALUES (?, 0, ?, ?, ?, ?, 'Equipe', 0, "
                                      "'', 0, 0)"),
                       {descricao, texto, qdeErros, tempoMax, pontos});
        return int(cnn().UltimoIDInserido());
    }

    // Deletes every link before inserting, so the learner has exactly one current exercise.
    void ligar(int exercicioId)
    {
        cnn().fExecuta(QStringLiteral("DELETE FROM tblUsuarioExercicio"));
        cnn().fExecuta(QStringLiteral("INSERT INTO tblUsuarioExercicio (ID_Usuario, "
                                      "ID_Exercicio) VALUES (?, ?)"),
                       {usuario, exercicioId});
    }

    // Logs the learner in and opens the window.
    frmDuzurirereda& abrir()
    {
        // The user is loaded before the window is built, because the window's constructor reads
        // the current exercise.
        EXPECT_TRUE(gUsuario().fCarregar(usuario));
        janela = std::make_unique<frmDuzurirereda>();
        janela->show();
        return *janela;
    }

    QString rotulo(const char* nome) const
    {
        return janela->findChild<QLabel*>(QString::fromLatin1(nome))->text();
    }
    VisorTexto* visor(const char* nome) const
    {
        return janela->findChild<VisorTexto*>(QString::fromLatin1(nome));
    }
    QTimer* relogioJanela() const { return janela->findChild<QTimer*>(QStringLiteral("tmrTempo")); }

    void iniciar() { janela->findChild<QPushButton*>(QStringLiteral("cmdIniciar"))->click(); }
    // Calls the timer's slot by name through the meta-object system instead of waiting for the 100
    // ms timer, so each tick happens exactly when the test says.
    void tique() { QMetaObject::invokeMethod(janela.get(), "tmrTempo_Timer"); }
    // Advances the fake clock by whole seconds, then runs one tick so the labels and limits are
    // evaluated at the new time.
    void passar(int segundos)
    {
        relogio.avancar(segundos * 1000);
        tique();
    }

    // Types the text key by key into the typing box; "\n" is the Enter key, sent without
    // text as X11 sends it.
    void digitar(const QString& texto)
    {
        // Other characters go as Key_unknown with the character as text, so only the text decides
        // what was typed.
        for (const QChar c : texto) {
            const bool enter = c == QLatin1Char('\n');
            QKeyEvent e(QEvent::KeyPress, enter ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier,
                        enter ? QString() : QString(c));
            QApplication::sendEvent(visor("TxtDigitado"), &e);
        }
    }

    // Answers the next message and checks that the clock stood still while it was shown.
    void responder(int* relogioParado = nullptr)
    {
        // The callback runs while the message is up. It counts the message only if the window's
        // timer is stopped at that moment.
        dialogos->responderMensagem(Resposta::Ok, [this, relogioParado](const auto&) {
            if (relogioParado && !relogioJanela()->isActive())
                ++*relogioParado;
        });
    }

    // IDs of the seeded rows, filled in by SetUp.
    int ex1 = 0, ex2 = 0, ex3 = 0, usuario = 0;
    Com::RelogioFalso relogio;
    DialogosRoteiro* dialogos = nullptr;
    std::unique_ptr<frmDuzurirereda> janela;
};

TEST_F(JanelaDigitacaoTest, BeforeStartTheExerciseIsHiddenAndEveryKeyIsAMiss)
{
    abrir();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Exercício"));
    // Before Iniciar the number shows 000 and the time 00,00.
    EXPECT_EQ(rotulo("lblExerecicioNumero"), QStringLiteral("000"));
    EXPECT_EQ(rotulo("lbltempoDecorrido"), QStringLiteral("00,00"));
    EXPECT_TRUE(visor("TxtVisualizador")->texto().isEmpty());
    EXPECT_FALSE(relogioJanela()->isActive());

    // Keys before Iniciar are each a miss with a beep, and nothing enters the box.
    digitar(QStringLiteral("ab"));
    EXPECT_EQ(rotulo("lblErrosCometidos"), QStringLiteral("2"));
    EXPECT_EQ(dialogos->bips(), 2);
    EXPECT_TRUE(visor("TxtDigitado")->sinalizando()); // the visible side of the beep
    EXPECT_TRUE(visor("TxtDigitado")->textoDigitado().isEmpty());
}

TEST_F(JanelaDigitacaoTest, StartShowsTheExerciseAndRunsTheClock)
{
    abrir();
    iniciar();
    EXPECT_EQ(visor("TxtVisualizador")->texto(), QStringLiteral("ab c"));
    EXPECT_EQ(janela->findChild<QLineEdit*>(QStringLiteral("TxtDesc"))->text(),
              QStringLiteral("Primeiro"));
    EXPECT_EQ(rotulo("lblExerecicioNumero"), QString::number(ex1));
    EXPECT_EQ(rotulo("lblTempoPermitido"), QStringLiteral("2"));
    EXPECT_EQ(rotulo("lblErrosPermitidos"), QStringLiteral("4"));
    EXPECT_EQ(rotulo("lblPontos"), QStringLiteral("Este exercício vale 10 pontos"));
    EXPECT_EQ(rotulo("lblErrosCometidos"), QStringLiteral("0"));
    EXPECT_EQ(rotulo("lbltoques"), QStringLiteral("0"));
    EXPECT_EQ(rotulo("lbltempoDecorrido"), QStringLiteral("0"));
    EXPECT_TRUE(relogioJanela()->isActive());
    // The window's timer fires every 100 ms.
    EXPECT_EQ(relogioJanela()->interval(), 100);

    // 30 seconds shows as 0,50, so elapsed time is shown in minutes with two decimals.
    passar(30);
    EXPECT_EQ(rotulo("lbltempoDecorrido"), QStringLiteral("0,50"));
    digitar(QStringLiteral("a"));
    EXPECT_EQ(rotulo("lbltoques"), QStringLiteral("002")); // (1 - 0) / 0,5
    EXPECT_EQ(visor("TxtDigitado")->textoDigitado(), QStringLiteral("a"));
    EXPECT_EQ(visor("TxtVisualizador")->digitados(), 1);
}

TEST_F(JanelaDigitacaoTest, PassWithAMissRaisesTheScoreMovesOnAndRecordsIt)
{
    abrir();
    iniciar();
    // 'a' is right and 'x' is a miss.
    digitar(QStringLiteral("ax"));
    // 90 more seconds, 1,50 minutes in all.
    passar(90);
    int parado = 0;
    // The OK for the pass message is queued before the keys that finish the text.
    responder(&parado);
    // 'b c' completes "ab c", because the miss did not move the boundary.
    digitar(QStringLiteral("b c"));

    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].titulo,
              QStringLiteral("Parabéns!! você concluiu o exercício com êxito!"));
    EXPECT_EQ(dialogos->chamadas()[0].icone, Utilvar::Icone::Informacao);
    EXPECT_TRUE(dialogos->chamadas()[0].texto.startsWith(
        QStringLiteral("Você cometeu 1 erro  de um total de 4 erros , e um tempo de 1,50")));
    EXPECT_EQ(parado, 1);

    // 10 points, 1 error of 4 allowed: 7,5 goes to the even 8.
    EXPECT_DOUBLE_EQ(gUsuario().Nota, 13);
    // Starting Nota 5 plus 8 gives 13, both in memory and in the table.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT Nota FROM tblUsuarios")).toDouble(), 13);
    // The link moves on to ex2.
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Exercicio FROM tblUsuarioExercicio")).toInt(), ex2);
    EXPECT_EQ(linhas(QStringLiteral("tblHistoricoExercicio")).size(), 1);
    // The history row holds user, ex1, 1 error, Tempo 2, 8.0 points and Aprovado 1.
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Usuario || '|' || ID_Exercicio || '|' || Erros || "
                                   "'|' || Tempo || '|' || Pontos || '|' || Aprovado FROM "
                                   "tblHistoricoExercicio"))
                  .toString(),
              QStringLiteral("%1|%2|1|2|8.0|1").arg(usuario).arg(ex1));

    // The next exercise is on show and running.
    EXPECT_EQ(rotulo("lblExerecicioNumero"), QString::number(ex2));
    EXPECT_EQ(visor("TxtVisualizador")->texto(), QStringLiteral("Café"));
    EXPECT_EQ(rotulo("lblErrosCometidos"), QStringLiteral("0"));
    EXPECT_TRUE(relogioJanela()->isActive());
}

TEST_F(JanelaDigitacaoTest, DeadKeyAccentFromTheInputMethodCounts)
{
    ligar(ex2);
    abrir();
    iniciar();
    digitar(QStringLiteral("Caf"));
    // The preedit accent alone counts as no error.
    QInputMethodEvent preedicao(QStringLiteral("´"), {});
    QApplication::sendEvent(visor("TxtDigitado"), &preedicao);
    EXPECT_EQ(rotulo("lblErrosCometidos"), QStringLiteral("0"));
    // Committing 'é' completes "Café", so the pass message is shown and the link moves to ex3.
    responder();
    QInputMethodEvent e;
    e.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(visor("TxtDigitado"), &e);
    EXPECT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Exercicio FROM tblUsuarioExercicio")).toInt(), ex3);
}

TEST_F(JanelaDigitacaoTest, KeysAreJudgedByExactCharacter)
{
    ligar(ex2);
    abrir();
    iniciar();
    // Only exact characters advance. 'c' misses C, 'C' matches, 'A' misses 'a', 'a' and 'f' match,
    // and 'e' misses 'é'. That gives 3 misses and "Caf" typed.
    digitar(QStringLiteral("cCAafe"));
    EXPECT_EQ(rotulo("lblErrosCometidos"), QStringLiteral("3"));
    EXPECT_EQ(visor("TxtDigitado")->textoDigitado(), QStringLiteral("Caf"));
    EXPECT_EQ(dialogos->bips(), 3);
}

TEST_F(JanelaDigitacaoTest, EnterMatchesTheStoredLineBreak)
{
    // Each case stores a different line break between a and b and sends a different form of Enter.
    const struct
    {
        const char* quebra;
        int tecla;
        const char* texto;
        Qt::KeyboardModifiers mod;
    } casos[] = {
        {"\r\n", Qt::Key_Return, "", Qt::NoModifier},
        {"\n", Qt::Key_Return, "\r", Qt::NoModifier},
        {"\r", Qt::Key_Enter, "", Qt::KeypadModifier},
        {"\r\n", Qt::Key_Return, "", Qt::ShiftModifier},
    };
    // Every stored break is shown as a single "\n" and is matched by each of these Enter keys.
    for (const auto& c : casos) {
        SCOPED_TRACE(QByteArray(c.quebra).toPercentEncoding().constData());
        ligar(ex1);
        cnn().fExecuta(
            QStringLiteral("UPDATE tblExercicios SET Exercicio = ? WHERE ID = ?"),
            {QStringLiteral("a") + QString::fromLatin1(c.quebra) + QStringLiteral("b"), ex1});
        // A new script per case, so chamadas counts only this case's message; abrir replaces the
        // previous case's window.
        dialogos = &DialogosRoteiro::instalarNovo();
        abrir();
        iniciar();
        EXPECT_EQ(visor("TxtVisualizador")->texto(), QStringLiteral("a\nb"));
        responder();
        digitar(QStringLiteral("a"));
        QKeyEvent enter(QEvent::KeyPress, c.tecla, c.mod, QString::fromLatin1(c.texto));
        QApplication::sendEvent(visor("TxtDigitado"), &enter);
        EXPECT_EQ(visor("TxtDigitado")->textoDigitado(), QStringLiteral("a\n"));
        digitar(QStringLiteral("b"));
        EXPECT_EQ(rotulo("lblErrosCometidos"), QStringLiteral("0"));
        ASSERT_EQ(dialogos->chamadas().size(), 1);
        EXPECT_TRUE(dialogos->chamadas()[0].titulo.startsWith(QStringLiteral("Parabéns")));
    }
}

TEST_F(JanelaDigitacaoTest, EnterStaysAKeystrokeInAWindowTheLoaderPrepared)
{
    // The loader makes Enter move to the next field; in the typing box it is a line break,
    // and the focus must not move on to "Iniciar", where the next space would restart.
    cnn().fExecuta(QStringLiteral("UPDATE tblExercicios SET Exercicio = ? WHERE ID = ?"),
                   {QStringLiteral("a\r\nb c"), ex1});
    abrir();
    Utilvar::fPreparaForm(janela.get());
    QApplication::setActiveWindow(janela.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    iniciar();
    // Iniciar leaves the focus in the typing box.
    ASSERT_EQ(QApplication::focusWidget(), visor("TxtDigitado"));

    digitar(QStringLiteral("a\n"));
    // After Enter the focus is still in the typing box.
    EXPECT_EQ(QApplication::focusWidget(), visor("TxtDigitado"));
    EXPECT_EQ(visor("TxtDigitado")->textoDigitado(), QStringLiteral("a\n"));
    responder();
    digitar(QStringLiteral("b c"));
    EXPECT_EQ(rotulo("lblErrosCometidos"), QStringLiteral("0"));
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_TRUE(dialogos->chamadas()[0].titulo.startsWith(QStringLiteral("Parabéns")));
}

TEST_F(JanelaDigitacaoTest, AltAndCtrlKeysAreNoKeystrokes)
{
    abrir();
    iniciar();
    // Both events carry the text "a", the first character, yet neither counts as typed or as a
    // miss.
    for (auto mod : {Qt::AltModifier, Qt::ControlModifier}) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_A, mod, QStringLiteral("a"));
        QApplication::sendEvent(visor("TxtDigitado"), &e);
    }
    EXPECT_EQ(rotulo("lblErrosCometidos"), QStringLiteral("0"));
    EXPECT_EQ(dialogos->bips(), 0);
    EXPECT_TRUE(visor("TxtDigitado")->textoDigitado().isEmpty());
}

TEST_F(JanelaDigitacaoTest, PassingTheLastExerciseLeavesTheWindowIdle)
{
    ligar(ex3);
    abrir();
    iniciar();
    int parado = 0;
    // Two OKs: one for the pass message and one for the notice that no exercise follows.
    responder(&parado);
    responder(&parado);
    digitar(QStringLiteral("fim"));

    ASSERT_EQ(dialogos->chamadas().size(), 2);
    EXPECT_TRUE(dialogos->chamadas()[0].titulo.startsWith(QStringLiteral("Parabéns")));
    EXPECT_EQ(dialogos->chamadas()[1].titulo, QStringLiteral("Exercício inexistente"));
    EXPECT_EQ(dialogos->chamadas()[1].icone, Utilvar::Icone::Informacao);
    EXPECT_EQ(parado, 2);
    // Errors allowed 0 and a faultless run: the full points, rounded to even (2,5 gives 2).
    EXPECT_DOUBLE_EQ(gUsuario().Nota, 7);
    // With no next exercise the link is stored as -1 and the user's exercise ID is 0.
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Exercicio FROM tblUsuarioExercicio")).toInt(), -1);
    EXPECT_EQ(gUsuario().Exercicio().ID, 0);
    EXPECT_FALSE(relogioJanela()->isActive());

    // Iniciar again only repeats the notice and leaves the clock stopped.
    responder();
    iniciar();
    EXPECT_EQ(dialogos->chamadas().last().titulo, QStringLiteral("Exercício inexistente"));
    EXPECT_FALSE(relogioJanela()->isActive());
}

TEST_F(JanelaDigitacaoTest, FailRecordsTheAttemptAndChangesNothingElse)
{
    ligar(ex3); // no error allowed
    abrir();
    iniciar();
    // 'f' is right and 'x' is a miss. With 0 errors allowed, finishing the text fails.
    digitar(QStringLiteral("fx"));
    // 20 seconds is 0,33 minutes, as the message shows.
    passar(20);
    int parado = 0;
    responder(&parado);
    digitar(QStringLiteral("im"));

    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].titulo,
              QStringLiteral("Tente novamente!! Você não concluiu o exercício"));
    EXPECT_EQ(dialogos->chamadas()[0].texto,
              QStringLiteral("Você cometeu 1 erro, de um total de 0 erros, e um tempo de 0,33,\r "
                             "onde você teria um tempo de 2,\r e por isso terá que reiniciar o "
                             "exercício!"));
    EXPECT_EQ(parado, 1);
    // Nota and the link stay as they were; only a history row with 0 points and Aprovado 0 is
    // added.
    EXPECT_DOUBLE_EQ(gUsuario().Nota, 5);
    EXPECT_EQ(valor(QStringLiteral("SELECT Nota FROM tblUsuarios")).toDouble(), 5);
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Exercicio FROM tblUsuarioExercicio")).toInt(), ex3);
    EXPECT_EQ(valor(QStringLiteral("SELECT Erros || '|' || Tempo || '|' || Pontos || '|' || "
                                   "Aprovado FROM tblHistoricoExercicio"))
                  .toString(),
              QStringLiteral("1|2|0.0|0"));
    // The last character shows as typed too; the typing box is empty.
    EXPECT_EQ(visor("TxtVisualizador")->digitados(), 3);
    EXPECT_TRUE(visor("TxtDigitado")->textoDigitado().isEmpty());
    // The clock runs on; every further key is a miss until a restart.
    EXPECT_TRUE(relogioJanela()->isActive());
    // 'f' is now a miss: the box is cleared and the boundary is at the end, so errors go from 1 to
    // 2.
    digitar(QStringLiteral("f"));
    EXPECT_EQ(rotulo("lblErrosCometidos"), QStringLiteral("2"));
    EXPECT_EQ(visor("TxtVisualizador")->texto(), QStringLiteral("fim"));
}

TEST_F(JanelaDigitacaoTest, LimitsOfTheClockRestartTheExercise)
{
    // Each case gives TempoMax for ex1, the misses typed after a correct 'a', the seconds advanced
    // before one tick, and the messages expected.
    const struct
    {
        const char* caso;
        int tempoMax;
        int erros;
        int segundos;
        QStringList mensagens;
    } casos[] = {
        {"within", 2, 4, 60, {}},
        {"errors over",
         2,
         5,
         1,
         {QStringLiteral("A quantidade de erros permitida foi "
                         "ultrapassada. O exercício será reiniciado.")}},
        {"time 0, nothing shown yet", 0, 0, 0, {}},
        {"time 0",
         0,
         0,
         1,
         {QStringLiteral("O tempo permitido foi ultrapassado. O exercício será reiniciado.")}},
        {"both on one tick",
         0,
         5,
         1,
         {QStringLiteral("A quantidade de erros permitida foi "
                         "ultrapassada. O exercício será "
                         "reiniciado.")}},
    };
    // ex1 allows 4 errors, so 4 misses stay within and 5 go over. With TempoMax 0, zero seconds
    // shows nothing, while one second is over. When both limits are exceeded together, only the
    // errors message is shown.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        cnn().fExecuta(QStringLiteral("UPDATE tblExercicios SET TempoMax = ? WHERE ID = ?"),
                       {c.tempoMax, ex1});
        // The fake clock starts again from zero for each case.
        relogio = Com::RelogioFalso();
        dialogos = &DialogosRoteiro::instalarNovo();
        abrir();
        iniciar();
        // One correct key, then c.erros misses.
        digitar(QStringLiteral("a") + QString(c.erros, QLatin1Char('z')));
        int parado = 0;
        for (int i = 0; i < c.mensagens.size(); ++i)
            responder(&parado);
        passar(c.segundos);

        EXPECT_EQ(dialogos->textosMensagens(), c.mensagens);
        EXPECT_EQ(parado, c.mensagens.size());
        for (const auto& chamada : dialogos->chamadas()) {
            EXPECT_EQ(chamada.titulo, QStringLiteral("Aviso!"));
            EXPECT_EQ(chamada.icone, Utilvar::Icone::Critico);
        }
        // After a restart the counters and the box are cleared.
        if (!c.mensagens.isEmpty()) {
            EXPECT_EQ(rotulo("lblErrosCometidos"), QStringLiteral("0"));
            EXPECT_EQ(rotulo("lbltempoDecorrido"), QStringLiteral("0"));
            EXPECT_TRUE(visor("TxtDigitado")->textoDigitado().isEmpty());
        }
        EXPECT_TRUE(relogioJanela()->isActive());
    }
}

TEST_F(JanelaDigitacaoTest, StartDuringAnExerciseBeginsAgain)
{
    abrir();
    iniciar();
    digitar(QStringLiteral("azb"));
    passar(10);
    // Iniciar in the middle of an exercise resets errors, time, the box and the viewer's boundary.
    iniciar();
    EXPECT_EQ(rotulo("lblErrosCometidos"), QStringLiteral("0"));
    EXPECT_EQ(rotulo("lbltempoDecorrido"), QStringLiteral("0"));
    EXPECT_TRUE(visor("TxtDigitado")->textoDigitado().isEmpty());
    EXPECT_EQ(visor("TxtVisualizador")->digitados(), 0);
    // 6 seconds after the restart shows 0,10, not the 16 seconds since the first start.
    passar(6);
    EXPECT_EQ(rotulo("lbltempoDecorrido"), QStringLiteral("0,10")); // from the new start
}

TEST_F(JanelaDigitacaoTest, SaveFailureLeavesDatabaseAndScoreUnchanged)
{
    // The history row is the last write of a pass: failing there must undo the others too.
    cnn().fExecuta(QStringLiteral("CREATE TRIGGER falhar BEFORE INSERT ON "
                                  "tblHistoricoExercicio BEGIN SELECT RAISE(ABORT, 'disco "
                                  "cheio'); END"));
    abrir();
    // Rows taken before the attempt, compared after the failed save.
    const QStringList usuarios = linhas(QStringLiteral("tblUsuarios"));
    const QStringList links =
        linhas(QStringLiteral("tblUsuarioExercicio"), QStringLiteral("rowid"));
    iniciar();
    // One OK for the pass message and one for the save error.
    responder();
    responder();
    digitar(QStringLiteral("ab c"));

    ASSERT_EQ(dialogos->chamadas().size(), 2);
    EXPECT_TRUE(dialogos->chamadas()[0].titulo.startsWith(QStringLiteral("Parabéns")));
    EXPECT_EQ(dialogos->chamadas()[1].titulo, QStringLiteral("Erro!"));
    EXPECT_TRUE(dialogos->chamadas()[1].texto.contains(QStringLiteral("nada foi alterado")));
    EXPECT_EQ(linhas(QStringLiteral("tblUsuarios")), usuarios);
    EXPECT_EQ(linhas(QStringLiteral("tblUsuarioExercicio"), QStringLiteral("rowid")), links);
    EXPECT_TRUE(linhas(QStringLiteral("tblHistoricoExercicio")).isEmpty());
    EXPECT_DOUBLE_EQ(gUsuario().Nota, 5);
    // The user in memory is unchanged too: Nota 5 and current exercise ex1.
    EXPECT_EQ(gUsuario().Exercicio().ID, ex1);

    // The learner can do it again once the fault is gone.
    cnn().fExecuta(QStringLiteral("DROP TRIGGER falhar"));
    iniciar();
    EXPECT_EQ(rotulo("lblExerecicioNumero"), QString::number(ex1));
    responder();
    digitar(QStringLiteral("ab c"));
    // 5 plus the full 10 points for a faultless run gives 15.
    EXPECT_DOUBLE_EQ(gUsuario().Nota, 15);
    EXPECT_EQ(valor(QStringLiteral("SELECT Nota FROM tblUsuarios")).toDouble(), 15);
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Exercicio FROM tblUsuarioExercicio")).toInt(), ex2);
}

TEST_F(JanelaDigitacaoTest, ClosingStopsTheClock)
{
    abrir();
    iniciar();
    ASSERT_TRUE(relogioJanela()->isActive());
    janela->close();
    // Closing stops both the timer and the session.
    EXPECT_FALSE(relogioJanela()->isActive());
    EXPECT_FALSE(janela->sessao().rodando());
}

TEST_F(JanelaDigitacaoTest, LoadFailureIsReportedAndTheWindowCloses)
{
    ASSERT_TRUE(gUsuario().fCarregar(usuario));
    // Without the link table, loading the exercise in the window's constructor fails.
    cnn().fExecuta(QStringLiteral("DROP TABLE tblUsuarioExercicio"));
    // The OK is queued before construction, because the error is shown from the constructor.
    responder();
    frmDuzurirereda w;
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Erro!"));
    EXPECT_TRUE(dialogos->chamadas()[0].texto.contains(QStringLiteral("Form_Load")));
    w.show();
    QApplication::processEvents();
    // After the failed load, show does not leave the window visible once events are processed.
    EXPECT_FALSE(w.isVisible());
}

} // namespace
