// What the single-line and the multi-line inner boxes share: they hand their key, focus,
// mouse and change events to the control's core and keep the settings Qt boxes lack.
#pragma once

#include "CaixaTexto.h"
#include "CodigosTecla.h"
#include "LintraCore.h"

#include <Com/ErroCom.h>
#include <Com/Teclas.h>
#include <Com/Twips.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScopedValueRollback>

#include <algorithm>

namespace Lintra {

template <class Base> class CaixaQt : public Base, public CaixaTexto
{
public:
    explicit CaixaQt(QWidget* pai) : Base(pai)
    {
        // Dropping text would go around the key filter and the length limit.
        this->setAcceptDrops(false);
    }

    void ligar(LintraCore* nucleo) { m_nucleo = nucleo; }

    // Enabled and Font are kept by the control (the parent), which both boxes inherit, so
    // a call through QWidget and the property always agree.
    bool habilitada() const override { return this->isEnabled(); }
    void definirHabilitada(bool b) override
    {
        if (controle()->isEnabled() != b)
            aplicarNoControle([&] { controle()->setEnabled(b); });
    }
    int tamanhoMaximo() const override { return m_tamanhoMaximo; }
    void definirTamanhoMaximo(int n) override { m_tamanhoMaximo = n; }
    Com::CorOle corTexto() const override { return m_corTexto; }
    void definirCorTexto(Com::CorOle cor) override
    {
        m_corTexto = cor;
        aplicarCores();
    }
    Com::CorOle corFundo() const override { return m_corFundo; }
    void definirCorFundo(Com::CorOle cor) override
    {
        m_corFundo = cor;
        aplicarCores();
    }
    QFont fonte() const override { return this->font(); }
    void definirFonte(const QFont& f) override
    {
        if (controle()->font() != f)
            aplicarNoControle([&] { controle()->setFont(f); });
        // Set here too: a box with a style sheet does not follow its parent's font.
        this->setFont(f);
    }
    void definirVisivel(bool v) override { this->setVisible(v); }

    // True while the core writes the control's Enabled or Font (its change events come back
    // to the control, which need not tell the core again).
    bool aplicandoNoControle() const { return m_aplicandoNoControle; }

protected:
    // Inserts at the caret, replacing the selection.
    virtual void inserir(const QString& s) = 0;
    virtual int tamanhoSelecionado() const = 0;
    // The event's position in the box's own coordinates.
    virtual QPointF posicaoNaCaixa(const QMouseEvent* e) const { return e->position(); }

    // The part of a text that still fits under MaxLength.
    QString queCabe(const QString& s) const
    {
        if (m_tamanhoMaximo <= 0)
            return s;
        const qsizetype livre =
            m_tamanhoMaximo - (qsizetype(this->texto().size()) - tamanhoSelecionado());
        return s.left(std::max<qsizetype>(0, livre));
    }

    void inserirLimitado(const QString& s)
    {
        const QString parte = queCabe(s);
        if (!parte.isEmpty())
            inserir(parte);
    }

    // Called on every change of the Qt box's text.
    void textoMudou()
    {
        const QString t = this->texto();
        if (t == m_ultimoTexto)
            return;
        m_ultimoTexto = t;
        protegido([&] { m_nucleo->aoMudarTexto(*this); });
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        if (!m_nucleo) {
            Base::keyPressEvent(e);
            return;
        }
        protegido([&] {
            m_nucleo->aoPressionarTecla(*this, short(Com::codigoTecla(e->key())),
                                        short(Com::estadoShift(e->modifiers())));
        });
        const int caractere = caractereDigitado(*e);
        if (caractere < 0) {
            Base::keyPressEvent(e);
            return;
        }
        int tecla = 0;
        protegido([&] { tecla = m_nucleo->aoDigitar(*this, caractere); });
        e->accept();
        if (tecla == 0)
            return;
        if (tecla != caractere) {
            if (tecla >= 32)
                inserirLimitado(QString(QChar(char16_t(tecla))));
            return;
        }
        if (e->matches(QKeySequence::Paste)) {
            colar();
        } else if (tecla >= 32) {
            if (!queCabe(e->text()).isEmpty())
                Base::keyPressEvent(e);
        } else {
            Base::keyPressEvent(e);
        }
    }

    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (m_nucleo && !e->isAutoRepeat())
            protegido([&] {
                m_nucleo->aoSoltarTecla(*this, short(Com::codigoTecla(e->key())),
                                        short(Com::estadoShift(e->modifiers())));
            });
        Base::keyReleaseEvent(e);
    }

    void focusInEvent(QFocusEvent* e) override
    {
        Base::focusInEvent(e);
        if (m_nucleo)
            protegido([&] { m_nucleo->aoGanharFoco(*this); });
    }

    void focusOutEvent(QFocusEvent* e) override
    {
        Base::focusOutEvent(e);
        if (m_nucleo)
            protegido([&] { m_nucleo->aoPerderFoco(*this); });
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        Base::mousePressEvent(e);
        mouse(LintraCore::Mouse::Down, e, e->button());
    }

    void mouseMoveEvent(QMouseEvent* e) override
    {
        Base::mouseMoveEvent(e);
        mouse(LintraCore::Mouse::Move, e, e->buttons());
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (!colarSelecao(e))
            Base::mouseReleaseEvent(e);
        mouse(LintraCore::Mouse::Up, e, e->button());
        if (e->button() == Qt::LeftButton && m_nucleo &&
            this->rect().contains(posicaoNaCaixa(e).toPoint()))
            protegido([&] { m_nucleo->aoClicar(*this, false); });
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        Base::mouseDoubleClickEvent(e);
        if (m_nucleo)
            protegido([&] { m_nucleo->aoClicar(*this, true); });
    }

    // Pastes the clipboard as far as MaxLength allows.
    virtual void colar() = 0;
    // A middle-button paste of the selection, limited; false when the event is not one.
    virtual bool colarSelecao(QMouseEvent*) { return false; }

    void aplicarCores()
    {
        // The disabled look stays the platform's own.
        QPalette p = this->palette();
        for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(grupo, QPalette::Text, Com::resolverCorOle(m_corTexto));
            p.setColor(grupo, QPalette::Base, Com::resolverCorOle(m_corFundo));
        }
        this->setPalette(p);
    }

    LintraCore* m_nucleo = nullptr;

private:
    QWidget* controle() const { return this->parentWidget(); }

    template <class F> void aplicarNoControle(F&& f)
    {
        const QScopedValueRollback guarda(m_aplicandoNoControle, true);
        f();
    }

    template <class F> void protegido(F&& f)
    {
        // No error of the control may reach Qt's event loop.
        try {
            f();
        } catch (const Com::ErroCom& e) {
            qWarning("Lintra: %s", e.what());
        }
    }

    void mouse(LintraCore::Mouse tipo, QMouseEvent* e, Qt::MouseButtons botoes)
    {
        if (!m_nucleo)
            return;
        const QPointF p = posicaoNaCaixa(e);
        protegido([&] {
            m_nucleo->aoMouse(*this, tipo, short(Com::botoesMouse(botoes)),
                              short(Com::estadoShift(e->modifiers())),
                              float(Com::pixelsParaTwips(1) * p.x()),
                              float(Com::pixelsParaTwips(1) * p.y()));
        });
    }

    int m_tamanhoMaximo = 0;
    Com::CorOle m_corTexto = 0;
    Com::CorOle m_corFundo = 0xFFFFFF;
    QString m_ultimoTexto;
    bool m_aplicandoNoControle = false;
};

} // namespace Lintra
