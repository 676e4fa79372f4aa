// The updater: completion of an installation an earlier run prepared, the check for a newer
// release, and the offer and import of the older release's database.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace Conexil {
class ConexaoBD;
}
namespace Trazid {
class Download;
}

namespace Ortavo {

class JanelaProgresso;

class Update : public QObject
{
    Q_OBJECT

public:
    explicit Update(QObject* pai = nullptr);
    ~Update() override;

    // The update check at start: the pending step, then the descriptor and the question. May
    // end the process (restart after a download, or while the installer runs).
    void fUpdate();
    // The offer to import the older release's database after the login, while the setting
    // "0"/"0" is empty and the user may use the import's menu entry.
    void fAtualizaDadosAntigos();
    // The import of the older release's database: exercises, songs and users in one
    // transaction on the current connection, with the progress window.
    void fAtualizaBanco();

    // An old "hh:mm:ss" time in minutes; raises when it has fewer than three parts.
    static int fConverteTempo(const QString& tempo);
    // The module index of an old module text; raises when it is empty.
    static int moduloAntigo(const QString& modulo);

    Trazid::Download* o_Download() const { return m_download.get(); }

    // The descriptor's address: the "servidor" setting (a host, or a scheme and host) followed
    // by "/Ortavo/update.txt"; empty when no server is set.
    static QString enderecoDescritor();
    // The publisher's PEM public key: the "chave_publica" setting, else the built-in one.
    static QByteArray chavePublica();
    // Settings section of the two above.
    static const QString kSecaoAtualizacao;

    // The descriptor is one short line and a signature 64 bytes: a file of more than these
    // is not one.
    static constexpr qint64 kMaximoDescritor = 4096;
    static constexpr qint64 kMaximoAssinatura = 1024;
    // The start waits this long (ms) at most for the descriptor and its signature, and again
    // for the installer's signature; past it the start goes on without the check.
    static constexpr qint64 kPrazoPadrao = 15000;
    void setPrazoVerificacao(qint64 ms) { m_prazoVerificacao = ms; }

    // The pending-update step: 0 when it ends normally, else the number of the error that
    // stopped it (nothing is shown then).
    int fVerificaAtualizacao();

private:
    void verificarOnline();
    void fExecutaAtualizacao();
    void fAtualizaDDL();
    // Copies the installer to a private file, checking on the way that the publisher signed it
    // for the version of the descriptor kept beside it: the path of that copy, the one to
    // start. Raises when the check fails.
    QString copiaVerificada();
    // The installer's signature, fetched from beside its address, holds for its bytes and the
    // version the verified descriptor announces.
    bool assinaturaBaixadaValida(const QString& instalador, const QString& origem,
                                 const QString& versao) const;
    // The signature served beside the descriptor (saved at "assinatura"), checked against its
    // bytes as served: its bytes when it matches. Empty, with the user told, when it does not
    // match or cannot be had; empty and nothing said when the check's time ran out.
    QByteArray assinaturaDoDescritor(const QString& endereco, const QString& assinatura,
                                     const QByteArray& servido, qint64 prazo) const;
    // The three sections of the import; false when the user cancelled.
    bool importarExercicios(Conexil::ConexaoBD& velho, JanelaProgresso& progresso);
    bool importarMusicas(Conexil::ConexaoBD& velho, JanelaProgresso& progresso);
    bool importarUsuarios(Conexil::ConexaoBD& velho, JanelaProgresso& progresso);

    std::unique_ptr<Trazid::Download> m_download;
    qint64 m_prazoVerificacao = kPrazoPadrao;
};

// The updater of the services object; null before it is created and after shutdown.
Update* gUpdate();
// Creates it (the services object's constructor) and releases it (shutdown).
void criarUpdate();
void liberarUpdate();

} // namespace Ortavo
