#pragma once

#include "ComandoModulo.h"
#include "ConjuntoCliente.h"
#include "PacoteDados.h"
#include "TdmNewLog.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// The state of the record being worked on.
enum class tCondicao { tIndefinida, tConsultando, tIncluindo, tAlterando, tExcluindo };

// The common base of the data modules. It owns four statement objects and a private audit log,
// keeps the module's connection (not owned) and hands it to everything the module owns, and
// carries the message fields by which a module tells its screen what went wrong and which
// control to focus: before a run the module calls LimparMsgs; a failed run sets MsgErro (and
// ComponenteFocus) and returns false; the screen shows MsgErro and focuses that control.
//
// Created connected to the main data module's connection when `dm` exists. No windows here:
// the report data modules that derive from it add their own.
class TdmBase
{
public:
    TdmBase();
    TdmBase(const TdmBase &) = delete;
    TdmBase &operator=(const TdmBase &) = delete;
    virtual ~TdmBase();

    fb::Attachment *Conexao() const { return FConexao; }
    // Hands the connection to the audit log and to every statement the module owns. Checks
    // nothing: a statement run without a connection fails with the database layer's error.
    void setConexao(fb::Attachment *conexao);

    const QString &MsgSucesso() const { return FMsgSucesso; }
    void setMsgSucesso(const QString &texto) { FMsgSucesso = texto; }
    const QString &MsgErro() const { return FMsgErro; }
    void setMsgErro(const QString &texto) { FMsgErro = texto; }
    const QString &MsgPergunta() const { return FMsgPergunta; }
    void setMsgPergunta(const QString &texto) { FMsgPergunta = texto; }
    // Object name of the screen control to focus after the message.
    const QString &ComponenteFocus() const { return FComponenteFocus; }
    void setComponenteFocus(const QString &nome) { FComponenteFocus = nome; }
    const QString &TabFocus() const { return FTabFocus; }
    void setTabFocus(const QString &nome) { FTabFocus = nome; }
    const QString &TabFocus2() const { return FTabFocus2; }
    void setTabFocus2(const QString &nome) { FTabFocus2 = nome; }
    const QString &ComponenteClick() const { return FComponenteClick; }
    void setComponenteClick(const QString &nome) { FComponenteClick = nome; }

    tCondicao Condicao() const { return FCondicao; }
    void setCondicao(tCondicao condicao) { FCondicao = condicao; }
    bool Incluindo() const { return FCondicao == tCondicao::tIncluindo; }
    bool Alterando() const { return FCondicao == tCondicao::tAlterando; }

    // Empties every message field; Condicao stays.
    void LimparMsgs();
    // Adds an error text to MsgErro, once, separated from the previous ones by an empty line.
    void Tratar_Erro_Base(const QString &vErro);
    // The number with thousands grouping and the mask, in the Brazilian settings the program
    // always runs in: ("0.00", 1234.5) gives "1.234,50". Null counts as 0.
    static QString FormataComMascara(const QString &vMascara, const QVariant &vValor);

    // Loads each packet into the client dataset of the paired name and applies their changes in
    // one transaction. Returns the saved data of the first dataset; all of them are closed
    // afterwards. A refused record rolls everything back and throws ErroGravacao; any other
    // error rolls back and is passed on. Nothing is ever committed in part.
    PacoteDados _Salvar(const QStringList &nomes, const QList<PacoteDados> &pacotes);

private:
    friend class ComponenteModulo;
    void registra(ComponenteModulo &componente);
    void desregistra(ComponenteModulo &componente);
    ConjuntoCliente &conjuntoCliente(const QString &nome) const;

    // Declared before every owned component: they register here while being built.
    std::vector<ComponenteModulo *> m_componentes; // in creation order
    fb::Attachment *FConexao = nullptr;
    QString FMsgSucesso;
    QString FMsgErro;
    QString FMsgPergunta;
    QString FComponenteFocus;
    QString FTabFocus;
    QString FTabFocus2;
    QString FComponenteClick;
    tCondicao FCondicao = tCondicao::tIndefinida;

protected:
    TdmNewLog _Log;

public:
    // Statements without a text of their own: their users give it.
    ComandoModulo sqlAux{*this, QStringLiteral("sqlAux")};
    ComandoModulo sqlValida{*this, QStringLiteral("sqlValida")};
    ComandoModulo sqlBusca{*this, QStringLiteral("sqlBusca")};
    ComandoModulo sqlAtualiza{*this, QStringLiteral("sqlAtualiza")};
};
