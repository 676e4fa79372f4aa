/*
 * Checks EstadoFechora without any widget: each test drives the state through the calls the box
 * makes (teclaAbaixo then caractere for a key, selecionar, clique, focus and Enter) and checks its
 * text, selection, events and property bag. A fake clock fixed at 05/03/2024 09:30 makes today's
 * date predictable, and the fixture counts Change events from the moment preparar has set the box
 * up.
 */
#include "ImprimeQString.h"

#include <Fechora/EstadoFechora.h>

#include <Vb/Datas.h>
#include <Com/ErroCom.h>
#include <Com/Relogio.h>

#include <gtest/gtest.h>

using namespace Fechora;

namespace {

// The empty-value error number as a signed 32-bit value, the type ErroCom's number is compared
// with.
constexpr std::int32_t erroVazio = std::int32_t(0x8004005Eu);

class EstadoFechoraTest : public ::testing::Test
{
protected:
    // A box holding `texto` with the caret or selection given, events counted from here.
    void preparar(const QString& texto, int inicio, int tamanho = 0)
    {
        // Change is unset while the box is written so that setting up raises no counted event.
        estado.Change = nullptr;
        estado.escreverCaixa(texto);
        estado.selecionar(inicio, tamanho);
        estado.Change = [this] { ++mudancas; };
    }

    void digitar(const QString& teclas)
    {
        // A character's code doubles as the Qt key for digits, since Qt::Key_0 to Qt::Key_9 equal
        // '0' to '9'.
        for (QChar c : teclas) {
            estado.teclaAbaixo(c.unicode());
            estado.caractere(c.unicode());
        }
    }

    void backspace()
    {
        estado.teclaAbaixo(Qt::Key_Backspace);
        estado.caractere(8);
    }

    // Members are built in order (clock, installer, state), so the state's constructor already
    // reads 05/03/2024.
    Com::RelogioFalso relogio{QDateTime(QDate(2024, 3, 5), QTime(9, 30))};
    // Installed before the state is built, which reads today's date.
    struct Instalacao
    {
        explicit Instalacao(const Com::Relogio* r) { Com::instalarRelogio(r); }
        // Runs after the state is destroyed, since members are destroyed in reverse order.
        ~Instalacao() { Com::instalarRelogio(nullptr); }
    } instalacao{&relogio};
    EstadoFechora estado;
    int mudancas = 0;
};

} // namespace

TEST_F(EstadoFechoraTest, NovoControle)
{
    // A new control shows today from the fake clock in the default dd/MM/yyyy format, 10
    // characters long.
    EXPECT_EQ(estado.Text().toString(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(estado.Formato(), Formato_Date);
    EXPECT_EQ(estado.Custom_Formato(), QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(estado.tamanhoMaximo(), 10);
    EXPECT_EQ(estado.Appearance(), e_Flat);
    EXPECT_TRUE(estado.AllowNull());
    EXPECT_TRUE(estado.AllowEmpty());
    EXPECT_TRUE(estado.Enabled());
    EXPECT_FALSE(estado.Locked());
    // Colours default to system colour codes, not RGB values.
    EXPECT_EQ(estado.ForeColor(), 0x80000008u);
    EXPECT_EQ(estado.BackColor(), 0x80000005u);
    EXPECT_EQ(estado.MonthRow(), 1);
    EXPECT_EQ(estado.MonthColumn(), 1);
}

TEST_F(EstadoFechoraTest, DigitarUmaDataAcrescentaAsBarras)
{
    preparar(QString(), 0);
    // Eight digits become 10 characters: a "/" is added after the day and after the month.
    digitar(QStringLiteral("25122004"));
    EXPECT_EQ(estado.texto(), QStringLiteral("25/12/2004"));
    EXPECT_EQ(mudancas, 10); // each appended "/" is a change of its own
    EXPECT_EQ(estado.inicioSelecao(), 10);
    // the box is full: a ninth digit is not taken
    digitar(QStringLiteral("9"));
    EXPECT_EQ(estado.texto(), QStringLiteral("25/12/2004"));
    EXPECT_EQ(mudancas, 10);
}

TEST_F(EstadoFechoraTest, DigitarUmaHoraAcrescentaDoisPontos)
{
    estado.setFormato(Formato_Time);
    preparar(QString(), 0);
    // Six digits plus two added colons give 8 characters and 8 changes.
    digitar(QStringLiteral("140509"));
    EXPECT_EQ(estado.texto(), QStringLiteral("14:05:09"));
    EXPECT_EQ(mudancas, 8);
}

TEST_F(EstadoFechoraTest, SoDigitosSaoDigitados)
{
    preparar(QStringLiteral("25/1"), 4);
    // Letters, hand-typed separators, space and tab are all refused and raise no Change.
    digitar(QStringLiteral("a-. /\t"));
    EXPECT_EQ(estado.texto(), QStringLiteral("25/1"));
    EXPECT_EQ(mudancas, 0);
    EXPECT_TRUE(estado.teclaAbaixo(Qt::Key_Delete)); // swallowed: never deletes forward
    // A digit key is not swallowed.
    EXPECT_FALSE(estado.teclaAbaixo(Qt::Key_5));
}

TEST_F(EstadoFechoraTest, DigitoNoMeioSobrescreveESaltaSeparador)
{
    const struct
    {
        int caret;
        const char* tecla;
        const char* texto;
        int selecao; // where the caret ends
    } casos[] = {
        {2, "3", "25/32/2004", 4}, // before the "/": the month's first digit is replaced
        {0, "3", "35/12/2004", 1}, {4, "0", "25/10/2004", 5}, {9, "5", "25/12/2005", 10},
        {2, "x", "25/12/2004", 3}, // a refused key only moves the selection
    };
    for (const auto& c : casos) {
        mudancas = 0;
        // Each case starts from a full date; a digit replaces the character at the caret, or the
        // first digit after a separator, so caret 4 and "0" give "25/10/2004" with the caret at 5.
        preparar(QStringLiteral("25/12/2004"), c.caret);
        digitar(QString::fromLatin1(c.tecla));
        EXPECT_EQ(estado.texto(), QString::fromLatin1(c.texto)) << c.caret << c.tecla;
        EXPECT_EQ(estado.inicioSelecao(), c.selecao) << c.caret << c.tecla;
        // Exactly one Change when the text changed, none otherwise.
        EXPECT_EQ(mudancas, QString::fromLatin1(c.texto) == QLatin1String("25/12/2004") ? 0 : 1);
    }
}

TEST_F(EstadoFechoraTest, DigitoSobreTudoSelecionadoTrocaSoOPrimeiro)
{
    preparar(QStringLiteral("25/12/2004"), 0);
    // Getting the focus selects the whole text; a digit then replaces only the first character.
    estado.recebeuFoco();
    EXPECT_EQ(estado.tamanhoSelecao(), 10);
    digitar(QStringLiteral("3"));
    EXPECT_EQ(estado.texto(), QStringLiteral("35/12/2004"));
}

TEST_F(EstadoFechoraTest, Backspace)
{
    const struct
    {
        const char* antes;
        int inicio;
        int tamanho;
        const char* depois;
    } casos[] = {
        {"25/", 3, 0, "2"}, // the separator goes with the digit before it
        {"25/1", 4, 0, "25/"},
        {"25/12/2004", 0, 10, ""}, // all selected
        {"25/12/2004", 10, 0, "25/12/200"},
        {"25/12/2004", 4, 0, "25/12/2004"}, // caret inside: nothing is deleted
        {"2", 1, 0, ""},
    };
    for (const auto& c : casos) {
        mudancas = 0;
        preparar(QString::fromLatin1(c.antes), c.inicio, c.tamanho);
        // Backspace raises no Change in any of these cases.
        backspace();
        EXPECT_EQ(estado.texto(), QString::fromLatin1(c.depois)) << c.antes << " " << c.inicio;
        EXPECT_EQ(mudancas, 0) << c.antes;
    }
    // an empty box stays empty
    preparar(QString(), 0);
    backspace();
    EXPECT_EQ(estado.texto(), QString());
    // digits typed after a Backspace are changes again
    preparar(QStringLiteral("25/1"), 4);
    backspace();
    digitar(QStringLiteral("0"));
    EXPECT_EQ(estado.texto(), QStringLiteral("25/0"));
    EXPECT_EQ(mudancas, 1);
}

TEST_F(EstadoFechoraTest, CaixaTravadaNaoApagaComBackspace)
{
    // Locked refuses both Backspace and digits, with the caret at the end or with everything
    // selected.
    estado.setLocked(true);
    for (int tamanho : {0, 10}) {
        preparar(QStringLiteral("25/12/2004"), tamanho == 0 ? 10 : 0, tamanho);
        backspace();
        EXPECT_EQ(estado.texto(), QStringLiteral("25/12/2004"));
        digitar(QStringLiteral("1"));
        EXPECT_EQ(estado.texto(), QStringLiteral("25/12/2004"));
    }
}

TEST_F(EstadoFechoraTest, CliqueSelecionaDiaMesAno)
{
    const struct
    {
        int posicao;
        int inicio;
        int tamanho;
    } casos[] = {{0, 0, 2}, {1, 0, 2}, {2, 0, 2}, {3, 3, 2}, {4, 3, 2},
                 {5, 3, 2}, {6, 6, 4}, {7, 6, 4}, {10, 6, 4}};
    // A click selects the whole part under the caret: positions 0 to 2 the day, 3 to 5 the month,
    // 6 onward the four-digit year.
    for (const auto& c : casos) {
        preparar(QStringLiteral("25/12/2004"), c.posicao);
        estado.clique();
        EXPECT_EQ(estado.inicioSelecao(), c.inicio) << c.posicao;
        EXPECT_EQ(estado.tamanhoSelecao(), c.tamanho) << c.posicao;
    }
    // in a time the last part is the seconds
    preparar(QStringLiteral("14:05:09"), 7);
    estado.clique();
    EXPECT_EQ(estado.texto().mid(estado.inicioSelecao(), estado.tamanhoSelecao()),
              QStringLiteral("09"));
    // one character: the selection is left alone
    preparar(QStringLiteral("2"), 1);
    estado.clique();
    EXPECT_EQ(estado.inicioSelecao(), 1);
    EXPECT_EQ(estado.tamanhoSelecao(), 0);
}

TEST_F(EstadoFechoraTest, EscreverText)
{
    // Vb::dataBase() at midnight counts as empty, as does the same date given as text.
    const QDateTime zero(Vb::dataBase(), QTime(0, 0));
    const struct
    {
        QVariant valor;
        const char* mostra;
    } casos[] = {
        {QDate(2004, 12, 25), "25/12/2004"},
        {QDateTime(QDate(2004, 12, 25), QTime(14, 5)), "25/12/2004"},
        {QStringLiteral("25/12/04"), "25/12/2004"},
        {QStringLiteral("5/3/2004 14:05"), "05/03/2004"},
        {QStringLiteral("abc"), "abc"},
        {123, "123"},
        {QVariant(zero), ""},
        {QStringLiteral("30/12/1899"), ""},
        {QString(), ""},
        {QVariant(), ""},
    };
    for (const auto& c : casos) {
        // Each case starts from another text, so an unchanged text cannot pass by chance.
        estado.setText(QStringLiteral("01/01/2001"));
        estado.setText(c.valor);
        EXPECT_EQ(estado.Text().toString(), QString::fromLatin1(c.mostra)) << c.mostra;
    }
    // In time mode only the time of a date-time is shown.
    estado.setFormato(Formato_Time);
    estado.setText(QDateTime(QDate(2004, 12, 25), QTime(14, 5, 9)));
    EXPECT_EQ(estado.Text().toString(), QStringLiteral("14:05:09"));
}

TEST_F(EstadoFechoraTest, TextRecusaNuloEVazio)
{
    estado.setAllowNull(false);
    estado.setAllowEmpty(false);
    estado.setText(QStringLiteral("25/12/2004"));
    const struct
    {
        QVariant valor;
        std::int32_t numero;
    } casos[] = {
        {QVariant(), 94},
        {QVariant(QDateTime(Vb::dataBase(), QTime(0, 0))), erroVazio},
        {QStringLiteral("30/12/1899"), erroVazio},
        {QString(), erroVazio},
    };
    for (const auto& c : casos) {
        try {
            // The refused value throws and leaves the earlier text in place.
            estado.setText(c.valor);
            ADD_FAILURE() << "no error for " << c.numero;
        } catch (const Com::ErroCom& e) {
            EXPECT_EQ(e.numero, c.numero);
            if (c.numero == erroVazio) {
                EXPECT_EQ(e.origem, QStringLiteral("Fechora.Text"));
                EXPECT_EQ(e.descricao, QStringLiteral("Invalid use of empty"));
            }
        }
        EXPECT_EQ(estado.texto(), QStringLiteral("25/12/2004"));
    }
}

TEST_F(EstadoFechoraTest, Formato)
{
    estado.setText(QStringLiteral("25/12/2004"));
    estado.setFormato(Formato_Time);
    EXPECT_EQ(estado.texto(), QStringLiteral("00:00:00")); // midnight of that date
    EXPECT_EQ(estado.Formato(), Formato_Time);
    EXPECT_EQ(estado.Custom_Formato(), QStringLiteral("hh:nn:ss"));
    EXPECT_EQ(estado.tamanhoMaximo(), 8);
    estado.setFormato(7); // neither mode nor format changes
    EXPECT_EQ(estado.Formato(), Formato_Time);
    EXPECT_EQ(estado.Custom_Formato(), QStringLiteral("hh:nn:ss"));
    // Going back to dates shows today; the earlier 25/12/2004 is not restored.
    estado.setFormato(Formato_Date);
    EXPECT_EQ(estado.texto(), QStringLiteral("05/03/2024")); // today
    EXPECT_EQ(estado.tamanhoMaximo(), 10);
    // A custom format both reformats the text and sets the length limit to its own length.
    estado.setCustom_Formato(QStringLiteral("dd/MM/yy"));
    EXPECT_EQ(estado.texto(), QStringLiteral("05/03/24"));
    EXPECT_EQ(estado.tamanhoMaximo(), 8);
}

TEST_F(EstadoFechoraTest, TravadoSempre)
{
    QStringList avisos;
    estado.propriedadeAlterada = [&avisos](const QString& nome) { avisos << nome; };
    estado.setLocked(false);
    // AlwaysLocked forces Locked on, and writing Locked false has no effect while it holds.
    estado.setAlwaysLocked(true);
    EXPECT_TRUE(estado.Locked());
    estado.setLocked(false);
    EXPECT_TRUE(estado.Locked());
    estado.setAlwaysLocked(false);
    EXPECT_TRUE(estado.Locked()); // stays until Locked is written again
    estado.setLocked(false);
    EXPECT_FALSE(estado.Locked());
    estado.setMyTag(QStringLiteral("x"));
    estado.setMonthRow(2);
    estado.setEnabled(false);
    // Only AlwaysLocked, twice, and MyTag are reported; MonthRow and Enabled raise nothing.
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("AlwaysLocked"), QStringLiteral("AlwaysLocked"),
                                   QStringLiteral("MyTag")}));
}

TEST_F(EstadoFechoraTest, Aparencia)
{
    estado.setAppearance(1);
    EXPECT_EQ(estado.Appearance(), e_3d);
    // An out-of-range appearance is reported as Flat but stored as given.
    estado.setAppearance(5);
    EXPECT_EQ(estado.Appearance(), e_Flat);
    EXPECT_EQ(estado.aparenciaGuardada(), 5);
}

TEST_F(EstadoFechoraTest, ValueEValidar)
{
    const struct
    {
        const char* texto;
        QDateTime valor;
        bool valido;
    } casos[] = {
        {"25/12/2004", QDateTime(QDate(2004, 12, 25), QTime(0, 0)), true},
        {"14:05:09", QDateTime(Vb::dataBase(), QTime(14, 5, 9)), true},
        {"", QDateTime(Vb::dataBase(), QTime(0, 0)), true},
        {"   ", QDateTime(Vb::dataBase(), QTime(0, 0)), true},
        {"25/13/2004", QDateTime(Vb::dataBase(), QTime(0, 0)), false},
        {"25/12/", QDateTime(Vb::dataBase(), QTime(0, 0)), false},
    };
    // Empty or blank text is valid and gives the base date at midnight; an impossible month or an
    // unfinished date is invalid and gives the same value.
    for (const auto& c : casos) {
        estado.escreverCaixa(QString::fromLatin1(c.texto));
        EXPECT_EQ(estado.Value(), c.valor) << c.texto;
        EXPECT_EQ(estado.f_Validar(), c.valido) << c.texto;
    }
}

TEST_F(EstadoFechoraTest, DataInvalidaAoValidar)
{
    preparar(QStringLiteral("25/13/2004"), 10);
    QString recebida;
    bool tabRecebido = false;
    estado.InvalidDate = [&](QString* pDate, bool* pSendTab) {
        recebida = *pDate;
        tabRecebido = *pSendTab;
        *pDate = QStringLiteral("25/12"); // no "/" is added to a corrected text
        *pSendTab = false;
    };
    bool tabNoEnter = true;
    estado.EnterPress = [&](bool* pSendTab) { tabNoEnter = *pSendTab; };
    // Enter on an invalid date raises InvalidDate with the text and a tab request, keeps the
    // handler's replacement text, raises no Change and passes the handler's false on to
    // EnterPress, so the focus stays.
    EXPECT_FALSE(estado.enterSolto());
    EXPECT_EQ(recebida, QStringLiteral("25/13/2004"));
    EXPECT_TRUE(tabRecebido);
    EXPECT_EQ(estado.texto(), QStringLiteral("25/12"));
    EXPECT_EQ(mudancas, 0);
    EXPECT_FALSE(tabNoEnter); // the handler's answer is kept for EnterPress
}

TEST_F(EstadoFechoraTest, EnterComDataValidaPedeTab)
{
    preparar(QStringLiteral("25/12/2004"), 10);
    int invalidas = 0;
    estado.InvalidDate = [&](QString*, bool*) { ++invalidas; };
    estado.EnterPress = [](bool* pSendTab) { EXPECT_TRUE(*pSendTab); };
    // With a valid date InvalidDate is not raised, and enterSolto returns whatever EnterPress
    // leaves in pSendTab.
    EXPECT_TRUE(estado.enterSolto());
    EXPECT_EQ(invalidas, 0);
    estado.EnterPress = [](bool* pSendTab) { *pSendTab = false; };
    EXPECT_FALSE(estado.enterSolto());
}

TEST_F(EstadoFechoraTest, PerderOFocoFormata)
{
    // Losing the focus completes a short date to dd/MM/yyyy with one Change; an unfinished date is
    // left as typed.
    preparar(QStringLiteral("5/3/04"), 6);
    estado.perdeuFoco();
    EXPECT_EQ(estado.texto(), QStringLiteral("05/03/2004"));
    EXPECT_EQ(mudancas, 1);
    preparar(QStringLiteral("25/1"), 4);
    estado.perdeuFoco();
    EXPECT_EQ(estado.texto(), QStringLiteral("25/1"));
}

TEST_F(EstadoFechoraTest, SacolaVaziaDaUmControleNovo)
{
    Com::PropertyBag sacola;
    // A state holding only default values writes nothing.
    estado.WriteProperties(sacola);
    EXPECT_TRUE(sacola.vazio()) << sacola.chaves().join(',').toStdString();
    EstadoFechora lido;
    lido.setFormato(Formato_Time);
    lido.setMyTag(QStringLiteral("antigo"));
    // Reading an empty bag resets properties set earlier to their defaults.
    lido.ReadProperties(sacola);
    EXPECT_EQ(lido.texto(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(lido.Formato(), Formato_Date);
    EXPECT_EQ(lido.MyTag(), QString());
}

TEST_F(EstadoFechoraTest, SacolaIdaEVolta)
{
    estado.setAllowNull(false);
    estado.setAppearance(e_3d);
    estado.setFormato(Formato_Time);
    estado.setText(QStringLiteral("14:05:09"));
    estado.setAlwaysLocked(true);
    estado.setEnabled(false);
    estado.setForeColor(0x000000FF);
    estado.setBackColor(0x00FFFF00);
    estado.setMonthRow(2);
    estado.setMonthColumn(3);
    estado.setMyTag(QStringLiteral("marca"));
    Com::PropertyBag sacola;
    // Every non-default property is written and read back unchanged.
    estado.WriteProperties(sacola);

    EstadoFechora lido;
    lido.ReadProperties(sacola);
    EXPECT_FALSE(lido.AllowNull());
    EXPECT_EQ(lido.Appearance(), e_3d);
    EXPECT_EQ(lido.Formato(), Formato_Time);
    EXPECT_EQ(lido.texto(), QStringLiteral("14:05:09"));
    EXPECT_EQ(lido.Custom_Formato(), QStringLiteral("hh:nn:ss"));
    EXPECT_TRUE(lido.AlwaysLocked());
    EXPECT_TRUE(lido.Locked());
    EXPECT_FALSE(lido.Enabled());
    EXPECT_EQ(lido.ForeColor(), 0x000000FFu);
    EXPECT_EQ(lido.BackColor(), 0x00FFFF00u);
    EXPECT_EQ(lido.MonthRow(), 2);
    EXPECT_EQ(lido.MonthColumn(), 3);
    EXPECT_EQ(lido.MyTag(), QStringLiteral("marca"));
}

TEST_F(EstadoFechoraTest, DataGuardadaNaoDaLugarAHoje)
{
    Com::PropertyBag sacola;
    sacola.WriteProperty(QStringLiteral("Text"), QStringLiteral("01/02/2003"));
    EstadoFechora lido;
    lido.ReadProperties(sacola);
    EXPECT_EQ(lido.texto(), QStringLiteral("01/02/2003"));

    Com::PropertyBag vazioGuardado;
    // An empty text written with "05/03/2024" as the third argument reads back empty, not as
    // today.
    vazioGuardado.WriteProperty(QStringLiteral("Text"), QString(), QStringLiteral("05/03/2024"));
    lido.ReadProperties(vazioGuardado);
    EXPECT_EQ(lido.texto(), QString());

    // A text saved on an earlier day is kept the day after.
    relogio.definir(QDateTime(QDate(2024, 3, 6), QTime(8, 0)));
    // Once the clock reads the next day, the state's 05/03/2024 no longer matches today, and
    // reading its bag keeps that date.
    Com::PropertyBag deOntem;
    estado.WriteProperties(deOntem);
    lido.ReadProperties(deOntem);
    EXPECT_EQ(lido.texto(), QStringLiteral("05/03/2024"));
}

TEST_F(EstadoFechoraTest, ValorRecusadoNaSacolaNaoInterrompeALeitura)
{
    Com::PropertyBag sacola;
    sacola.WriteProperty(QStringLiteral("AllowEmpty"), false, true);
    sacola.WriteProperty(QStringLiteral("Text"), QString(), QStringLiteral("x"));
    sacola.WriteProperty(QStringLiteral("MyTag"), QStringLiteral("depois"), QString());
    EstadoFechora lido;
    // A Text refused because AllowEmpty is false is skipped without an exception; the text stays
    // at today and MyTag after it is still read.
    EXPECT_NO_THROW(lido.ReadProperties(sacola));
    EXPECT_EQ(lido.texto(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(lido.MyTag(), QStringLiteral("depois"));
}
