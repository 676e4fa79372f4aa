/*
 * The public tag object holds a file path, two tag objects and the MPEG fields, and offers tag
 * values, file-name parts and copy operations. Getters prefer the ID3v2 value and fall back to
 * ID3v1 when it is empty or 0; setters write only to ID3v2. fReadFile replaces both tag objects
 * and refills them, and fPrepareNameOfFile calls it, so values set before are lost there. The
 * three settings forward to ModMain's per-thread values.
 */
#include "Sonfeld.h"

#include "LeituraDaClasse.h"
#include "ModMain.h"
#include "Reescrita.h"
#include "frmTagEditor.h"
#include "ucSonfeld.h"

#include <Com/ErroArquivo.h>
#include <Com/ErroCom.h>

#include <QFileInfo>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <filesystem>

#include <unistd.h>

namespace Sonfeld {

namespace {

const QString origem = QStringLiteral("Sonfeld");

Sonfeld::Leitor& leitorDaThread()
{
    // The reader fReadFile uses instead of lerArquivo; it stays empty until setLeitor is called in
    // the same thread.
    thread_local Sonfeld::Leitor leitor;
    return leitor;
}

// Every "/" part but the last, each followed by "/". Throws error 9 when there is no "/".
QString fGetDir(const QString& caminho)
{
    // Example: "a/b/c.mp3" gives "a/b/", and "/x.mp3" gives "/" from its empty first part.
    QStringList partes = caminho.split(u'/');
    if (partes.size() < 2)
        throw Com::erroVb(Com::Erros::IndiceForaDoIntervalo, QStringLiteral("fGetDir"));
    partes.removeLast();
    QString r;
    for (const QString& p : std::as_const(partes))
        r += p + u'/';
    return r;
}

// A name made of points only would climb out of (or stay in) its folder: ".." or ".".
bool soPontos(const QString& parte)
{
    return !parte.isEmpty() && parte.count(u'.') == parte.size();
}

// Replaces every occurrence of the token, letters without regard to case.
void trocarToken(QString& texto, const QString& token, const QString& valor)
{
    texto.replace(token, valor, Qt::CaseInsensitive);
}

std::filesystem::path caminhoFs(const QString& caminho)
{
    // std::filesystem gets the path in Qt's local file-name encoding.
    return std::filesystem::path(QFile::encodeName(caminho).toStdString());
}

// The same file whatever the spelling of the two paths: links, "..", and on a
// case-insensitive file system the letter case. Only an existing file can be the source.
bool mesmoArquivo(const QString& a, const QString& b)
{
    std::error_code erro;
    // True only when equivalent succeeds without error and finds one file; a destination that does
    // not exist yet never matches.
    const bool igual = std::filesystem::equivalent(caminhoFs(a), caminhoFs(b), erro);
    return !erro && igual;
}

QString textoErro(const Com::ErroCom& e)
{
    return QStringLiteral("%1 - %2").arg(e.numero).arg(e.descricao);
}

// Copies the file to a temporary name in the destination's folder, then renames it over
// the destination: a copy that fails half-way never costs the file that was there.
void copiarPorTemporario(const QString& de, const QString& para)
{
    const QFileInfo fonte(de);
    if (!fonte.exists() || fonte.isDir())
        throw Com::erroVb(Com::Erros::ArquivoNaoEncontrado, de);
    const QFileInfo alvo(para);
    // The temporary file lies in the destination's folder, so the rename stays within one file
    // system.
    QTemporaryFile temporario(modeloTemporario(alvo));
    if (!temporario.open())
        throw Com::erroVb(Com::Erros::PermissaoNegada, para);
    copiarTrecho(de, 0, fonte.size(), temporario);
    // The data is flushed and synced before the rename, so the new name never points at content
    // not yet written.
    if (!temporario.flush() || ::fsync(temporario.handle()) != 0)
        throw Com::erroVb(Com::Erros::DispositivoES, para);
    temporario.close();
    QFile::setPermissions(temporario.fileName(), fonte.permissions());
    std::error_code erro;
    std::filesystem::rename(caminhoFs(temporario.fileName()), caminhoFs(para), erro);
    if (erro)
        throw Com::erroDeSistema(erro, para);
    // Auto-remove is cleared only after the rename succeeds; on any throw before this, the
    // QTemporaryFile destructor removes the temporary file.
    temporario.setAutoRemove(false);
}

} // namespace

Sonfeld::Sonfeld(QObject* parent)
    : QObject(parent), m_v1(std::make_shared<::Sonfeld::ID3V1>()),
      m_v2(std::make_shared<::Sonfeld::ID3V2>())
{
    // Each new object resets CHARS_REMOVE for every object of its thread.
    setCHARS_REMOVE(charsRemovePadrao());
}

Sonfeld::~Sonfeld() = default;

std::shared_ptr<ID3V1> Sonfeld::ID3V1()
{
    // A null pointer is replaced by a new empty object; callers share the returned object with
    // this one.
    if (!m_v1)
        m_v1 = std::make_shared<::Sonfeld::ID3V1>();
    return m_v1;
}

std::shared_ptr<ID3V2> Sonfeld::ID3V2()
{
    if (!m_v2)
        m_v2 = std::make_shared<::Sonfeld::ID3V2>();
    return m_v2;
}

QString Sonfeld::CHARS_REMOVE()
{
    return ::Sonfeld::CHARS_REMOVE();
}

// Dots are always removed from the set, so fCleanName never strips them.
void Sonfeld::setCHARS_REMOVE(const QString& valor)
{
    ::Sonfeld::CHARS_REMOVE() = QString(valor).remove(u'.');
}

QString Sonfeld::StringFormat()
{
    return ::Sonfeld::StringFormat();
}

void Sonfeld::setStringFormat(const QString& valor)
{
    ::Sonfeld::StringFormat() = valor;
}

QString Sonfeld::DirBase()
{
    return ::Sonfeld::DirBase();
}

void Sonfeld::setDirBase(const QString& valor)
{
    ::Sonfeld::DirBase() = valor;
}

QString Sonfeld::Extension() const
{
    if (m_arquivo.isEmpty())
        throw Com::erroVb(Com::Erros::IndiceForaDoIntervalo, QStringLiteral("Extension"));
    const QString parte = m_arquivo.split(u'/').last();
    const qsizetype ponto = parte.lastIndexOf(u'.');
    // The extension includes its dot: "a/song.mp3" gives ".mp3", and a name without a dot gives an
    // empty text.
    return ponto < 0 ? QString() : parte.mid(ponto);
}

QString Sonfeld::NameOfFile() const
{
    return fGetFileName(m_arquivo, false);
}

QString Sonfeld::Dir() const
{
    if (m_arquivo.isEmpty())
        throw Com::erroVb(Com::Erros::IndiceForaDoIntervalo, QStringLiteral("Dir"));
    // fGetDir throws error 9 when the path has no "/".
    return fGetDir(m_arquivo);
}

int Sonfeld::GenreIDX()
{
    return ID3V2()->Genre().isEmpty() ? ID3V1()->GenreIDX() : ID3V2()->GenreIDX();
}

QString Sonfeld::Genre()
{
    const QString v2 = ID3V2()->Genre();
    return v2.isEmpty() ? ID3V1()->Genre() : v2;
}

void Sonfeld::setGenre(const QString& t)
{
    ID3V2()->setGenre(t);
}

QString Sonfeld::TrackTitle()
{
    return ID3V2()->TrackTitle.isEmpty() ? ID3V1()->TrackTitle : ID3V2()->TrackTitle;
}

void Sonfeld::setTrackTitle(const QString& t)
{
    ID3V2()->TrackTitle = t;
}

QString Sonfeld::Artist()
{
    return ID3V2()->Artist.isEmpty() ? ID3V1()->Artist : ID3V2()->Artist;
}

void Sonfeld::setArtist(const QString& t)
{
    ID3V2()->Artist = t;
}

QString Sonfeld::Album()
{
    return ID3V2()->Album.isEmpty() ? ID3V1()->Album : ID3V2()->Album;
}

void Sonfeld::setAlbum(const QString& t)
{
    ID3V2()->Album = t;
}

QString Sonfeld::Comments()
{
    return ID3V2()->Comments.isEmpty() ? ID3V1()->Comments : ID3V2()->Comments;
}

void Sonfeld::setComments(const QString& t)
{
    ID3V2()->Comments = t;
}

qint16 Sonfeld::Year()
{
    return ID3V2()->Year != 0 ? ID3V2()->Year : ID3V1()->Year;
}

void Sonfeld::setYear(qint16 v)
{
    ID3V2()->Year = v;
}

qint16 Sonfeld::TrackNumber()
{
    // Unlike the other getters, this one has no ID3v1 fallback.
    return ID3V2()->TrackNumber;
}

void Sonfeld::setTrackNumber(qint16 v)
{
    ID3V2()->TrackNumber = v;
}

QString Sonfeld::GenreMatrix() const
{
    return TagPublica::GenreMatrix();
}

void Sonfeld::setFileName(const QString& nome)
{
    QString n = nome;
    // Example: ' "C:\a\b.mp3" ' becomes "C:/a/b.mp3"; only spaces are trimmed, not tabs.
    n.replace(u'\\', u'/').remove(u'"');
    qsizetype i = 0, f = n.size();
    while (i < f && n[i] == u' ')
        ++i;
    while (f > i && n[f - 1] == u' ')
        --f;
    m_arquivo = n.mid(i, f - i);
}

void Sonfeld::fCopyToV1()
{
    auto v1 = ID3V1();
    auto v2 = ID3V2();
    // ID3v1 is reset first, so fields not copied below are cleared; the genre goes across as text.
    v1->ResetFields();
    v1->TrackTitle = v2->TrackTitle;
    v1->Artist = v2->Artist;
    v1->Album = v2->Album;
    v1->Year = v2->Year;
    v1->Comments = v2->Comments;
    v1->setGenre(v2->Genre());
}

void Sonfeld::fCopyToV2()
{
    auto v1 = ID3V1();
    auto v2 = ID3V2();
    v2->TrackTitle = v1->TrackTitle;
    v2->Artist = v1->Artist;
    v2->Album = v1->Album;
    v2->Year = v1->Year;
    v2->Comments = v1->Comments;
    // The genre goes across as an index and the track is set to 0; ID3v2 fields not copied keep
    // their values.
    v2->setGenreIDX(v1->GenreIDX());
    v2->TrackNumber = 0;
}

void Sonfeld::fLimpa()
{
    // New objects are made rather than the old ones reset: pointers handed out earlier by ID3V1()
    // or ID3V2() keep the previous data and no longer affect this object.
    m_v1 = std::make_shared<::Sonfeld::ID3V1>();
    m_v1->ResetFields();
    m_v2 = std::make_shared<::Sonfeld::ID3V2>();
    m_v2->ResetFields();
    BitRate.clear();
    Channels.clear();
    Copyright = false;
    CRC = false;
    Emphasis.clear();
    Frequency.clear();
    Layer.clear();
    Mpeg.clear();
    Original = false;
    m_tamanho = 0;
    m_duracao = 0;
}

bool Sonfeld::fReadFile()
{
    fLimpa();
    const Leitor& leitor = leitorDaThread();
    if (leitor)
        leitor(*this);
    else
        lerArquivo(*this);
    // The result is always false.
    return false;
}

void Sonfeld::setLeitor(Leitor leitor)
{
    leitorDaThread() = std::move(leitor);
}

QString Sonfeld::fPrepareNameOfFile(const QString& pStrFormat_Destination)
{
    QString r = pStrFormat_Destination;
    r.replace(u'\\', u'/');
    // A format without a title token gets "*t" appended, and one without the extension token gets
    // "*."; tokens match in either letter case.
    if (!r.contains(QLatin1String("*t"), Qt::CaseInsensitive))
        r += QLatin1String("*t");
    if (!r.contains(QLatin1String("*."), Qt::CaseInsensitive))
        r += QLatin1String("*.");
    // Rereads the file, discarding values set since the last read, so the tokens take the file's
    // own tags.
    fReadFile();

    // A tag text of points only would become a ".." part of the path.
    const auto valor = [](const QString& bruto, const QString& padrao) {
        QString v = fCleanName(bruto);
        if (soPontos(v))
            v += u'_';
        return v.isEmpty() ? padrao : v;
    };
    const QString titulo = valor(TrackTitle(), QStringLiteral("Sonfeld - Titulo"));
    // Example: track 7 gives "07", and 123 stays "123".
    const QString faixa = QString::number(TrackNumber()).rightJustified(2, u'0');
    const QString extensao = Extension();
    const QString genero = valor(Genre(), QStringLiteral("Sonfeld - Genero"));
    const QString artista = valor(Artist(), QStringLiteral("Sonfeld - Artista"));
    const QString album = valor(Album(), QStringLiteral("Sonfeld - Album"));
    const qint16 ano = Year();
    const QString textoAno = ano == 0 ? QStringLiteral("Sonfeld - Ano") : QString::number(ano);

    // Each value is inserted before later tokens are replaced, so a value still holding a later
    // token such as "*a" would be replaced too; fCleanName removes "*" only while CHARS_REMOVE
    // holds it.
    trocarToken(r, QStringLiteral("*t"), titulo);
    trocarToken(r, QStringLiteral("*#"), faixa);
    trocarToken(r, QStringLiteral("*."), extensao);
    trocarToken(r, QStringLiteral("*g"), genero);
    trocarToken(r, QStringLiteral("*a"), artista);
    trocarToken(r, QStringLiteral("*b"), album);
    trocarToken(r, QStringLiteral("*y"), textoAno);
    r = fRemoveInvalidChars(r);

    // A fallback text, or a tag holding the word, puts "sonfeld" in the name. The name is then
    // rebuilt as folder, two-digit track, current name and extension, for example "Artist/07
    // song.mp3". fGetDir throws error 9 when r has no "/".
    if (fGetFileName(r, false).contains(QLatin1String("sonfeld"), Qt::CaseInsensitive))
        r = fGetDir(r) + faixa + u' ' + NameOfFile() + extensao;
    return r;
}

QString Sonfeld::fCopyFile(QString& pDestination, bool pOverwrite, bool pDeleteSrc)
{
    try {
        const QString limpo = fRemoveInvalidChars(pDestination);
        // pDestination is set to the cleaned path, then to the final destination before any error
        // is returned.
        pDestination = limpo;
        QStringList partes = limpo.split(u'/');
        if (partes.size() < 2)
            throw Com::erroVb(Com::Erros::IndiceForaDoIntervalo, QStringLiteral("fCopyFile"));
        QString nome = partes.takeLast();
        // A folder part ending in "." gets "_" (so ".." can never climb); the root stays.
        QString pasta = limpo.startsWith(u'/') ? QStringLiteral("/") : QString();
        for (QString parte : std::as_const(partes)) {
            if (parte.isEmpty())
                continue;
            // Example: "x/../.." gives the folder "x/.._/" and the name ".._".
            if (parte.endsWith(u'.'))
                parte += u'_';
            pasta += parte + u'/';
        }
        if (soPontos(nome))
            nome += u'_';
        const QString r = fCreateDirectory(pasta);
        const QString destino = pasta + nome;
        pDestination = destino;
        // A folder that cannot be made returns fCreateDirectory's text unchanged.
        if (!r.isEmpty())
            return r;
        // Copying a file onto itself does nothing and keeps the source even when pDeleteSrc is
        // set.
        if (mesmoArquivo(destino, m_arquivo))
            return QString();
        if (!pOverwrite && QFileInfo::exists(destino))
            throw Com::erroVb(Com::Erros::ArquivoJaExiste, QStringLiteral("fCopyFile"));
        copiarPorTemporario(m_arquivo, destino);
        if (pDeleteSrc)
            fDeleteFile(m_arquivo);
        return QString();
    } catch (const Com::ErroCom& e) {
        // Every ErroCom becomes "<number> - <description>"; an empty result means success.
        return textoErro(e);
    }
}

void Sonfeld::fTagEdit()
{
    const QString nome = FileName();
    frmTagEditor& janela = frmTagEditor::daThread();
    // The slot is called by name through Qt's meta-object system with a direct connection, so it
    // runs in this thread before invokeMethod returns.
    const bool ok = QMetaObject::invokeMethod(janela.motor(), "TagEditorForm", Qt::DirectConnection,
                                              Q_ARG(QString, nome));
    // False means the engine object has no invokable TagEditorForm that takes a QString.
    if (!ok)
        throw Com::erroVb(Com::Erros::SemMembro, QStringLiteral("fTagEdit"));
}

} // namespace Sonfeld
