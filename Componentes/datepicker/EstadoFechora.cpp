/*
 * Holds the whole state of a date or time entry box apart from any widget: its text, the
 * selection, the format mode, the lock and colour settings and the owner's callbacks. Key, click
 * and focus handlers edit the text one digit at a time, and escreverCaixa and textoMudou add the
 * '/' or ':' separators as the text grows. setText turns null, dates, strings and numbers into box
 * text under the AllowNull and AllowEmpty rules. ReadProperties and WriteProperties save every
 * property to a PropertyBag with its default, and the order of reading matters because setFormato
 * and setCustom_Formato rewrite the text. The owner is notified through Change, InvalidDate,
 * EnterPress and propriedadeAlterada.
 */
#include "EstadoFechora.h"

#include "FormatoData.h"

#include <Com/ErroCom.h>
#include <Com/Relogio.h>
#include <Vb/Datas.h>
#include <Vb/Numeros.h>

#include <optional>

namespace Fechora {

namespace {

// These are the formats that setFormato installs for date mode and time mode, and formatoData is
// also the default Custom_Formato when properties are saved and read.
const QString formatoData = QStringLiteral("dd/MM/yyyy");
const QString formatoHora = QStringLiteral("hh:nn:ss");

// Only the ASCII digits 0 to 9 count, so any other character in the text is treated as a
// separator.
bool ehDigito(QChar c)
{
    return c >= '0' && c <= '9';
}

// Midnight of Vb::dataBase() stands for "no date": setText shows it as an empty box, and Value
// returns it when the text does not parse.
QDateTime dataZero()
{
    return QDateTime(Vb::dataBase(), QTime(0, 0));
}

// setText throws this when the box refuses an empty value.
Com::ErroCom usoInvalidoDeVazio()
{
    return Com::ErroCom(std::int32_t(0x8004005Eu), QStringLiteral("Fechora.Text"),
                        QStringLiteral("Invalid use of empty"));
}

} // namespace

EstadoFechora::EstadoFechora()
{
    // The box starts with the same defaults that InitProperties sets on its own.
    InitProperties();
}

QString EstadoFechora::hoje()
{
    // This reads the installed clock, not the system time, so a test that installs a fixed clock
    // gets a fixed "today".
    return formatarData(Com::relogio().agora(), formatoData);
}

void EstadoFechora::InitProperties()
{
    // AllowNull and AllowEmpty are switched on before the text is set, so that the setText below
    // cannot throw.
    setAllowNull(true);
    setAllowEmpty(true);
    setAppearance(e_Flat);
    setText(hoje());
    // Date mode writes today's date into the box again, replacing the text set just above.
    setFormato(Formato_Date);
    setCustom_Formato(formatoData);
    setAlwaysLocked(false);
    setLocked(false);
    setEnabled(true);
    setForeColor(Com::CorSistema::TextoJanela);
    setBackColor(Com::CorSistema::Janela);
    setMonthRow(1);
    setMonthColumn(1);
    setMyTag(QString());
}

void EstadoFechora::ReadProperties(const Com::PropertyBag& bag)
{
    // A value its rule refuses is skipped; the property keeps what it had.
    auto passo = [](auto&& aplicar) {
        try {
            aplicar();
        } catch (const Com::ErroCom&) {
        }
    };
    // A control being loaded has no format yet: the saved text keeps its form (a time stays
    // a time) until Formato and Custom_Formato are read.
    m_customFormato.clear();
    passo([&] { setAllowNull(bag.ReadProperty(QStringLiteral("AllowNull"), true).toBool()); });
    passo([&] { setAllowEmpty(bag.ReadProperty(QStringLiteral("AllowEmpty"), true).toBool()); });
    passo([&] { setAppearance(bag.ReadProperty(QStringLiteral("Appearance"), e_Flat).toInt()); });
    // The text is read once here because it may be applied twice, before and after Formato.
    const QVariant texto = bag.ReadProperty(QStringLiteral("Text"), hoje());
    passo([&] { setText(texto); });
    passo([&] { setFormato(bag.ReadProperty(QStringLiteral("Formato"), Formato_Date).toInt()); });
    // Date mode puts today's date into the box; the saved text must not be lost to it.
    if (m_modo == Formato_Date && bag.contem(QStringLiteral("Text")))
        passo([&] { setText(texto); });
    passo([&] {
        // This reformats the text that was just restored into the saved custom format.
        setCustom_Formato(
            bag.ReadProperty(QStringLiteral("Custom_Formato"), formatoData).toString());
    });
    passo(
        [&] { setAlwaysLocked(bag.ReadProperty(QStringLiteral("AlwaysLocked"), false).toBool()); });
    passo([&] { setLocked(bag.ReadProperty(QStringLiteral("Locked"), false).toBool()); });
    passo([&] { setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool()); });
    passo([&] {
        setForeColor(
            Com::CorOle(bag.ReadProperty(QStringLiteral("ForeColor"), Com::CorSistema::TextoJanela)
                            .toLongLong()));
    });
    passo([&] {
        setBackColor(Com::CorOle(
            bag.ReadProperty(QStringLiteral("BackColor"), Com::CorSistema::Janela).toLongLong()));
    });
    // The stored int is narrowed to short before it is set.
    passo([&] { setMonthRow(short(bag.ReadProperty(QStringLiteral("MonthRow"), 1).toInt())); });
    passo(
        [&] { setMonthColumn(short(bag.ReadProperty(QStringLiteral("MonthColumn"), 1).toInt())); });
    passo([&] { setMyTag(bag.ReadProperty(QStringLiteral("MyTag"), QString()).toString()); });
}

void EstadoFechora::WriteProperties(Com::PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("AllowNull"), m_allowNull, true);
    bag.WriteProperty(QStringLiteral("AllowEmpty"), m_allowEmpty, true);
    bag.WriteProperty(QStringLiteral("Appearance"), Appearance(), int(e_Flat));
    // The default for Text is the date on which the properties are written. If the bag leaves out
    // values equal to their default, a box showing that day's date reloads as the date of the day
    // it is read.
    bag.WriteProperty(QStringLiteral("Text"), m_texto, hoje());
    bag.WriteProperty(QStringLiteral("Formato"), Formato(), int(Formato_Date));
    bag.WriteProperty(QStringLiteral("Custom_Formato"), m_customFormato, formatoData);
    bag.WriteProperty(QStringLiteral("AlwaysLocked"), m_alwaysLocked, false);
    bag.WriteProperty(QStringLiteral("Locked"), m_locked, false);
    bag.WriteProperty(QStringLiteral("Enabled"), m_enabled, true);
    bag.WriteProperty(QStringLiteral("ForeColor"), qint64(m_foreColor),
                      qint64(Com::CorSistema::TextoJanela));
    bag.WriteProperty(QStringLiteral("BackColor"), qint64(m_backColor),
                      qint64(Com::CorSistema::Janela));
    bag.WriteProperty(QStringLiteral("MonthRow"), int(m_monthRow), 1);
    bag.WriteProperty(QStringLiteral("MonthColumn"), int(m_monthColumn), 1);
    bag.WriteProperty(QStringLiteral("MyTag"), m_myTag, QString());
}

void EstadoFechora::setText(const QVariant& v)
{
    // A null or invalid variant clears the box only when AllowNull is on; otherwise it throws.
    if (!v.isValid() || v.typeId() == QMetaType::Nullptr) {
        if (!m_allowNull)
            throw Com::erroVb(Com::Erros::UsoInvalidoDeNull, QStringLiteral("Fechora"));
        escreverCaixa(QString());
        return;
    }
    std::optional<QDateTime> data;
    // A QDate becomes midnight of that day. A string counts as a date only if Vb::lerData parses
    // it.
    if (v.typeId() == QMetaType::QDateTime)
        data = v.toDateTime();
    else if (v.typeId() == QMetaType::QDate)
        data = QDateTime(v.toDate(), QTime(0, 0));
    else if (v.typeId() == QMetaType::QString)
        data = Vb::lerData(v.toString());
    const bool zero = data && *data == dataZero();
    const bool textoVazio = v.typeId() == QMetaType::QString && v.toString().isEmpty();
    // Both the zero date and an empty string are refused when AllowEmpty is off. A string that is
    // not a date, such as "abc", is still accepted.
    if ((zero || textoVazio) && !m_allowEmpty)
        throw usoInvalidoDeVazio();
    // A parsed date is shown in the current custom format, a double goes through Vb::CStr, and any
    // other value is shown as its plain string form.
    if (zero)
        escreverCaixa(QString());
    else if (data)
        escreverCaixa(formatarData(*data, m_customFormato));
    else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        escreverCaixa(Vb::CStr(v.toDouble()));
    else
        escreverCaixa(v.toString());
}

void EstadoFechora::setFormato(int v)
{
    // Only Date and Time change the mode and the format. Any other value is stored in m_formato
    // but leaves the text and the mode as they were.
    m_formato = v;
    if (v == Formato_Date) {
        // In date mode the old text is first reformatted and then replaced by today's date. In
        // time mode the text is kept and only reformatted.
        setCustom_Formato(formatoData);
        escreverCaixa(hoje());
        // m_modo is set after today's date is written. That date's length never matches the
        // lengths at which textoMudou adds a separator, so the order does not matter here.
        m_modo = Formato_Date;
    } else if (v == Formato_Time) {
        setCustom_Formato(formatoHora);
        m_modo = Formato_Time;
    }
}

void EstadoFechora::setCustom_Formato(const QString& v)
{
    m_customFormato = v;
    // The current text is reformatted in the new format. If the result does not change,
    // escreverCaixa makes no change and fires no event.
    escreverCaixa(formatarTexto(m_texto, v));
}

void EstadoFechora::setLocked(bool v)
{
    // While AlwaysLocked is on, every call leaves the box locked.
    m_locked = m_alwaysLocked ? true : v;
}

void EstadoFechora::setAlwaysLocked(bool v)
{
    m_alwaysLocked = v;
    // Turning AlwaysLocked off does not unlock the box; m_locked keeps whatever it had.
    if (v)
        setLocked(true);
    if (propriedadeAlterada)
        propriedadeAlterada(QStringLiteral("AlwaysLocked"));
}

void EstadoFechora::setMyTag(const QString& v)
{
    m_myTag = v;
    if (propriedadeAlterada)
        propriedadeAlterada(QStringLiteral("MyTag"));
}

QDateTime EstadoFechora::Value() const
{
    // Empty text or text that is not a date both give the zero date.
    if (!m_texto.isEmpty())
        if (const auto data = Vb::lerData(m_texto))
            return *data;
    return dataZero();
}

bool EstadoFechora::f_Validar() const
{
    // Text that is only blanks passes the check. Any other text must still be a date once it is
    // put in the custom format.
    if (m_texto.trimmed().isEmpty())
        return true;
    return Vb::IsDate(formatarTexto(m_texto, m_customFormato));
}

void EstadoFechora::selecionar(int inicio, int tamanho)
{
    // Both values are clamped to the text. For example, with 10 characters, selecionar(12, 3)
    // gives a start of 10 and a length of 0.
    const int n = int(m_texto.size());
    m_selInicio = std::clamp(inicio, 0, n);
    m_selTamanho = std::clamp(tamanho, 0, n - m_selInicio);
}

void EstadoFechora::escreverCaixa(const QString& texto)
{
    // Writing the same text is a no-op, so it neither resets the selection nor fires Change.
    if (texto == m_texto)
        return;
    m_texto = texto;
    // Any new text moves the caret back to the start, so callers that want it elsewhere must call
    // selecionar afterwards.
    m_selInicio = 0;
    m_selTamanho = 0;
    textoMudou();
}

void EstadoFechora::textoMudou()
{
    // While a Backspace or validar is in progress, nothing happens here: no change flag, no
    // separator and no Change event.
    if (m_backspace)
        return;
    m_alterado = true;
    // At lengths 2 and 5 a separator is added. For example, typing "1" then "2" gives "12", which
    // becomes "12/" with the caret at 3. The inner escreverCaixa fires Change for "12/", and the
    // outer call fires it once more.
    if (m_texto.size() == 2 || m_texto.size() == 5) {
        escreverCaixa(m_texto + (m_modo == Formato_Time ? QChar(':') : QChar('/')));
        // The caret is moved to the end because escreverCaixa put it back at 0.
        selecionar(int(m_texto.size()), 0);
    }
    if (Change)
        Change();
}

void EstadoFechora::substituirSelecao(const QString& novo)
{
    QString t = m_texto;
    // The text is built into a copy first, so that a result that is too long can be dropped
    // without touching the box.
    t.replace(m_selInicio, m_selTamanho, novo);
    if (tamanhoMaximo() > 0 && t.size() > tamanhoMaximo())
        return; // the box is full
    // The text is assigned directly, not through escreverCaixa, so that the caret lands after the
    // inserted text instead of at 0.
    m_texto = t;
    m_selInicio += int(novo.size());
    m_selTamanho = 0;
    textoMudou();
}

bool EstadoFechora::teclaAbaixo(int teclaQt)
{
    // This records whether Backspace was pressed and returns true only for Delete.
    m_backspace = teclaQt == Qt::Key_Backspace;
    return teclaQt == Qt::Key_Delete;
}

void EstadoFechora::caractere(char16_t codigo)
{
    // Enter is ignored here; its handling is in enterSolto.
    if (codigo == 13)
        return;
    if (codigo == 8) {
        if (m_texto.isEmpty())
            return;
        // A locked box keeps its text against Backspace as against any other key.
        if (m_selTamanho == m_texto.size()) {
            if (!m_locked)
                escreverCaixa(QString());
            return;
        }
        m_backspace = true;
        // Backspace at the end takes off a trailing separator together with the digit before it.
        // For example, "12/" becomes "12" and then "1". Because m_backspace is set, textoMudou
        // does not add the '/' again.
        if (m_selInicio == m_texto.size() && !m_locked) {
            if (!ehDigito(m_texto.back()))
                escreverCaixa(m_texto.chopped(1));
            if (!m_texto.isEmpty())
                escreverCaixa(m_texto.chopped(1));
            selecionar(int(m_texto.size()), 0);
        }
        m_backspace = false;
    }
    // Overwrite: the character after the caret is selected, skipping a separator.
    if (m_selInicio != m_texto.size()) {
        m_selTamanho = 1;
        if (!ehDigito(m_texto[m_selInicio])) {
            ++m_selInicio;
            m_selTamanho = m_selInicio < m_texto.size() ? 1 : 0;
        }
    }
    // Only digits are entered, so letters and Backspace change nothing at this point.
    if (ehDigito(QChar(codigo)) && !m_locked)
        substituirSelecao(QString(QChar(codigo)));
}

void EstadoFechora::clique()
{
    // The click selects the two-digit group under the caret. Carets 0 to 2 select from 0, carets 3
    // to 5 select from 3, and carets 6 to 10 select from 6 to the end. A caret beyond 10 leaves
    // the selection alone.
    if (m_texto.size() <= 1)
        return;
    const int p = m_selInicio;
    switch (p) {
    case 0:
    case 3:
        selecionar(p, 2);
        break;
    case 1:
    case 4:
        selecionar(p - 1, 2);
        break;
    case 2:
    case 5:
        selecionar(p - 2, 2);
        break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        selecionar(6, int(m_texto.size()) - 6);
        break;
    default:
        break;
    }
}

void EstadoFechora::recebeuFoco()
{
    selecionar(0, int(m_texto.size()));
}

void EstadoFechora::perdeuFoco()
{
    // Leaving the box puts its text in the custom format.
    escreverCaixa(formatarTexto(m_texto, m_customFormato));
}

void EstadoFechora::validar()
{
    // Empty text and valid dates are left as they are. Only other text goes to the InvalidDate
    // handler.
    if (m_texto.isEmpty() || Vb::IsDate(m_texto))
        return;
    // Suppressing textoMudou means the handler's replacement text gets no added separator and
    // fires no Change.
    m_backspace = true;
    // m_alterado is set before the handler runs, so the handler may clear it. enterSolto then
    // reads it.
    m_alterado = true;
    QString data = m_texto;
    if (InvalidDate)
        InvalidDate(&data, &m_alterado);
    escreverCaixa(data);
    m_backspace = false;
}

bool EstadoFechora::enterSolto()
{
    validar();
    // EnterPress starts with m_alterado after validation and may change it. Its final value is
    // what the method returns.
    bool enviarTab = m_alterado;
    if (EnterPress)
        EnterPress(&enviarTab);
    return enviarTab;
}

} // namespace Fechora
