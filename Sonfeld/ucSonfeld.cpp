#include "ucSonfeld.h"

#include "Generos.h"
#include "frmTagEditor.h"

#include <Com/ErroCom.h>
#include <Com/PropertyBag.h>
#include <Com/Twips.h>
#include <Vb/Numeros.h>

#include <QPainter>
#include <QResizeEvent>

#include <limits>

namespace Sonfeld {

namespace {

const QString chaveAdvanced = QStringLiteral("Advanced");
constexpr int ladoTwips = 480;

int lado()
{
    return Com::twipsParaPixels(ladoTwips);
}

// The whole number nearest the number a text begins with, halves to even; 0 when none.
qint16 numeroNoInicio(const QString& texto)
{
    const double v = Vb::arredondarPar(Vb::Val(texto));
    if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        throw Com::erroVb(Com::Erros::Estouro, QStringLiteral("ucSonfeld"));
    return static_cast<qint16>(v);
}

} // namespace

ucSonfeld::ucSonfeld(QWidget* parent) : QWidget(parent)
{
    m_generos.append(QString());
    m_generos.append(tabelaGeneros());
    setFixedSize(lado(), lado());
    setAccessibleName(QStringLiteral("ucSonfeld"));
}

void ucSonfeld::setAdvanced(bool valor)
{
    m_advanced = valor;
    emit PropertyChanged(chaveAdvanced);
}

void ucSonfeld::InitProperties()
{
    m_advanced = true;
}

void ucSonfeld::ReadProperties(const Com::PropertyBag& bag)
{
    m_advanced = bag.ReadProperty(chaveAdvanced, true).toBool();
}

void ucSonfeld::WriteProperties(Com::PropertyBag& bag) const
{
    bag.WriteProperty(chaveAdvanced, m_advanced, true);
}

TagType ucSonfeld::GetAllTags(const QString& Fichier) const
{
    TagType r;
    TypeTagV1 v1;
    r.TagV1 = v1.ReadTag(Fichier);
    TypeTagV2 v2;
    r.TagV2 = v2.ReadTag(Fichier);
    r.TagMpeg = GetTagMpeg(Fichier);
    return r;
}

bool ucSonfeld::SetAllTags(const QString& Fichier, const TagType& Vartags) const
{
    const bool v1 = Vartags.TagV1.WriteTag(Fichier);
    const bool v2 = Vartags.TagV2.WriteTag(Fichier);
    return v1 && v2;
}

bool ucSonfeld::ClearAllTags(const QString& Fichier) const
{
    return SetAllTags(Fichier, TagType());
}

TypeTagV1 ucSonfeld::GetTagV1(const QString& Fichier) const
{
    TypeTagV1 t;
    return t.ReadTag(Fichier);
}

bool ucSonfeld::SetTagV1(const QString& Fichier, const TypeTagV1& Vartags) const
{
    return Vartags.WriteTag(Fichier);
}

bool ucSonfeld::ClearTagV1(const QString& Fichier) const
{
    return TypeTagV1().WriteTag(Fichier);
}

TypeTagV2 ucSonfeld::GetTagV2(const QString& Fichier) const
{
    TypeTagV2 t;
    return t.ReadTag(Fichier);
}

bool ucSonfeld::SetTagV2(const QString& Fichier, const TypeTagV2& Vartags) const
{
    return Vartags.WriteTag(Fichier);
}

bool ucSonfeld::ClearTagV2(const QString& Fichier) const
{
    return TypeTagV2().WriteTag(Fichier);
}

TypeTagMpeg ucSonfeld::GetTagMpeg(const QString& Fichier) const
{
    TypeTagMpeg m;
    return m.ReadMpeg(Fichier, m_advanced);
}

bool ucSonfeld::nomeMp3(const QString& Fichier)
{
    return Fichier.right(3).toUpper() == QLatin1String("MP3");
}

bool ucSonfeld::CopyV1ToV2(const QString& Fichier, int Mode) const
{
    if (!nomeMp3(Fichier))
        return false;
    TagType t;
    t.TagV1 = GetTagV1(Fichier);
    if (!t.TagV1.Valid())
        return false;
    const int modo = std::min(Mode, 3);
    if (modo >= 1)
        t.TagV2 = GetTagV2(Fichier);
    else
        t.TagV2.setGenre(generoSemGenero); // a new object's genre 0 is Blues, not "none"
    t.TagV2.setValid(true);
    const bool todos = modo % 2 == 0;
    const auto copiar = [todos](const QString& valor, auto definir) {
        if (todos || !valor.isEmpty())
            definir(valor);
    };
    const TypeTagV1& v1 = t.TagV1;
    TypeTagV2& v2 = t.TagV2;
    v2.setTrackNumber(QString::number(v1.TrackNumber()));
    copiar(v1.Title(), [&](const QString& s) { v2.setTitle(s); });
    copiar(v1.Artist(), [&](const QString& s) { v2.setArtist(s); });
    copiar(v1.Album(), [&](const QString& s) { v2.setAlbum(s); });
    copiar(v1.Year(), [&](const QString& s) { v2.setYear(s); });
    if (todos || v1.Genre() != generoSemGenero)
        v2.setGenre(v1.Genre());
    copiar(v1.Comment(), [&](const QString& s) { v2.setComment(s); });
    if (modo < 2) {
        v2.setCompositeur(QString());
        v2.setOriginal(QString());
        v2.setCopyright(QString());
        v2.setUrl(QString());
        v2.setEncode(QString());
    }
    return v2.WriteTag(Fichier);
}

bool ucSonfeld::CopyV2ToV1(const QString& Fichier, int Mode) const
{
    if (!nomeMp3(Fichier))
        return false;
    TagType t;
    t.TagV2 = GetTagV2(Fichier);
    if (!t.TagV2.Valid())
        return false;
    if (Mode >= 1)
        t.TagV1 = GetTagV1(Fichier);
    else
        t.TagV1.setGenre(generoSemGenero); // a new object's genre 0 is Blues, not "none"
    t.TagV1.setValid(true);
    const bool todos = Mode == 0;
    const auto copiar = [todos](const QString& valor, auto definir) {
        if (todos || !valor.isEmpty())
            definir(valor);
    };
    const TypeTagV2& v2 = t.TagV2;
    TypeTagV1& v1 = t.TagV1;
    if (todos || !v2.TrackNumber().trimmed().isEmpty())
        v1.setTrackNumber(numeroNoInicio(v2.TrackNumber()));
    copiar(v2.Title(), [&](const QString& s) { v1.setTitle(s); });
    copiar(v2.Artist(), [&](const QString& s) { v1.setArtist(s); });
    copiar(v2.Album(), [&](const QString& s) { v1.setAlbum(s); });
    copiar(v2.Year(), [&](const QString& s) { v1.setYear(s); });
    if (todos || v2.Genre() != generoSemGenero)
        v1.setGenre(v2.Genre());
    copiar(v2.Comment(), [&](const QString& s) { v1.setComment(s); });
    return v1.WriteTag(Fichier);
}

QVariant ucSonfeld::GetOneTag(int TagInfo, const QString& Fichier, int Version) const
{
    const TagType t = GetAllTags(Fichier);
    const TypeTagV1& v1 = t.TagV1;
    const TypeTagV2& v2 = t.TagV2;
    const TypeTagMpeg& m = t.TagMpeg;
    const auto longo = [](qint64 v) { return QVariant::fromValue(static_cast<qint32>(v)); };
    const auto porVersao = [Version](QVariant a, QVariant b) {
        return Version == 0 ? a : Version == 1 ? b : QVariant();
    };
    switch (TagInfo) {
    case 0:
        return Version == 0   ? QVariant(v1.Valid())
               : Version == 1 ? QVariant(v2.Valid())
               : Version == 2 ? QVariant(m.Valid())
                              : QVariant();
    case 1:
        return porVersao(v1.Artist(), v2.Artist());
    case 2:
        return porVersao(v1.Album(), v2.Album());
    case 3:
        return porVersao(QVariant::fromValue<qint16>(v1.TrackNumber()), v2.TrackNumber());
    case 4:
        return porVersao(v1.Title(), v2.Title());
    case 5:
        return porVersao(longo(v1.Genre()), longo(v2.Genre()));
    case 6:
        return porVersao(v1.Year(), v2.Year());
    case 7:
        return porVersao(v1.Comment(), v2.Comment());
    case 8:
        return Version < 2    ? QVariant(v2.Original())
               : Version == 2 ? QVariant(m.Original())
                              : QVariant();
    case 9:
        return Version < 2    ? QVariant(v2.Copyright())
               : Version == 2 ? QVariant(m.Copyright())
                              : QVariant();
    case 10:
        return v2.Compositeur();
    case 11:
        return v2.Url();
    case 12:
        return v2.Encode();
    case 13:
        return longo(m.Taille());
    case 14:
        return longo(m.EntetePos());
    case 15:
        return longo(m.Duree());
    case 16:
        return m.Mpeg();
    case 17:
        return m.Layer();
    case 18:
        return m.CRC();
    case 19:
        return QVariant::fromValue<qint16>(m.BitRate());
    case 20:
        return longo(m.Frequence());
    case 21:
        return m.Padded();
    case 22:
        return longo(m.Frames());
    case 23:
        return m.PrivateBit();
    case 24:
        return m.Mode();
    case 25:
        return m.ModeExt();
    case 26:
        return m.Emphasis();
    default:
        return QVariant();
    }
}

void ucSonfeld::GetenumMP3Genre(QVariant& Tableau) const
{
    QVariantList lista;
    lista.reserve(m_generos.size());
    for (const QString& nome : m_generos)
        lista.append(nome);
    Tableau = lista;
}

void ucSonfeld::TagEditorForm(const QString& Fichier)
{
    if (!nomeMp3(Fichier))
        return;
    frmTagEditor& janela = frmTagEditor::daThread();
    try {
        janela.ShowFile(Fichier);
    } catch (...) {
        janela.descarregar();
        throw;
    }
    frmTagEditor::SetTopMost(janela, true);
    janela.exec();
    janela.descarregar();
}

QSize ucSonfeld::sizeHint() const
{
    return {lado(), lado()};
}

void ucSonfeld::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size() != QSize(lado(), lado()))
        resize(lado(), lado());
}

void ucSonfeld::paintEvent(QPaintEvent*)
{
    // A small framed square, as the control shows at design time; it holds no data.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace Sonfeld
