// The tag editor window: one MP3 file's MPEG information and both tags, edited and saved.
#pragma once

#include "RegrasEditorTag.h"
#include "SonfeldGlobal.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace Clavet {
class CommandButton;
}

namespace Sonfeld {

class ucSonfeld;

class SONFELD_EXPORT frmTagEditor : public QDialog
{
    Q_OBJECT
public:
    explicit frmTagEditor(QWidget* parent = nullptr);
    ~frmTagEditor() override;

    // The thread's one window, created on first use.
    static frmTagEditor& daThread();
    // Puts the window above the others (true) or back among them (false).
    static void SetTopMost(QWidget& janela, bool ligar);

    // Loads the file's tags and MPEG information. Throws ErroCom when it cannot be read.
    void ShowFile(const QString& arquivo);
    // Back to the state before any file was shown: fields disabled, boxes clear.
    void descarregar();

    Q_INVOKABLE QString BooleanToYesNo(bool Valeur) const
    {
        return RegrasEditorTag::BooleanToYesNo(Valeur);
    }

    ucSonfeld* motor() const { return ucSonfeld1; }

    // The window's controls, by the names hosts and tests know them.
    QLineEdit* txtFileName = nullptr;
    QCheckBox* chkv2 = nullptr;
    QLineEdit* txtv2Track = nullptr;
    QLineEdit* txtv2Title = nullptr;
    QLineEdit* txtv2Artist = nullptr;
    QLineEdit* txtv2Album = nullptr;
    QLineEdit* txtv2Year = nullptr;
    QComboBox* cmbv2Genre = nullptr;
    QTextEdit* txtv2Comment = nullptr;
    QLineEdit* txtv2Compositeur = nullptr;
    QLineEdit* txtv2Original = nullptr;
    QLineEdit* txtv2Copyright = nullptr;
    QLineEdit* txtv2Url = nullptr;
    QLineEdit* txtv2Encode = nullptr;
    QCheckBox* chkv1 = nullptr;
    QLineEdit* txtv1Track = nullptr;
    QLineEdit* txtv1Title = nullptr;
    QLineEdit* txtv1Artist = nullptr;
    QLineEdit* txtv1Album = nullptr;
    QLineEdit* txtv1Year = nullptr;
    QComboBox* cmbv1Genre = nullptr;
    QLineEdit* txtv1Comment = nullptr;
    QPlainTextEdit* txtMpeg = nullptr;
    Clavet::CommandButton* cmdUpdate = nullptr;
    Clavet::CommandButton* cmdCancel = nullptr;
    Clavet::CommandButton* cmdUndo = nullptr;
    Clavet::CommandButton* cmdExcluirArq = nullptr;
    Clavet::CommandButton* cmdCopyTo = nullptr;
    Clavet::CommandButton* cmdCopyFrom = nullptr;
    Clavet::CommandButton* cmdCatalogar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montar();
    void FillGenres();
    void EnableTagFields(int versao);
    bool SaveTags(bool mostrarSucesso);
    int GenreToListIndex(int genero) const;
    int ListIndexToGenre(const QComboBox& caixa) const;

    void cmdUpdate_Click();
    void cmdCancel_Click();
    void cmdUndo_Click();
    void cmdExcluirArq_Click();
    void cmdCopyFrom_Click();
    void cmdCopyTo_Click();
    void cmdCatalogar_Click();

    ucSonfeld* ucSonfeld1 = nullptr;
    QGroupBox* fraV1 = nullptr;
    QGroupBox* fraV2 = nullptr;
    QGroupBox* fraMpeg = nullptr;
    RegrasEditorTag m_regras;
    // The file shown begins with an ID3v2 tag the engine could not read: saving with
    // chkv2 clear must not drop it unasked.
    bool m_v2Ilegivel = false;
};

} // namespace Sonfeld
