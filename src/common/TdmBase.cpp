/*
 * Holds what the data modules share: the connection, the list of owned components, the messages
 * for the screen and the saving of client datasets. Components enter the list as they are built,
 * and setConexao passes each new connection down that list. _Salvar finds its datasets in the same
 * list, loads them, applies their changes in one transaction and closes them on the way out.
 */
#include "TdmBase.h"

#include "ErroGravacao.h"
#include "FbError.h"
#include "FbTransaction.h"
#include "MascaraNumerica.h"
#include "Tdm.h"

#include <QLocale>
#include <algorithm>
#include <stdexcept>

TdmBase::TdmBase()
{
    // The four statements are already registered by now, so this reaches them too. Components of a
    // derived module come later and fetch the connection themselves.
    if (dm)
        setConexao(&dm->Conexao());
}

TdmBase::~TdmBase() = default;

void TdmBase::setConexao(fb::Attachment *conexao)
{
    FConexao = conexao;
    // The log is not in the component list, so it gets the connection separately.
    _Log.setConexaoProjeto(conexao);
    for (ComponenteModulo *componente : m_componentes)
        componente->conexaoDoDono(conexao);
}

void TdmBase::registra(ComponenteModulo &componente)
{
    m_componentes.push_back(&componente);
}

void TdmBase::desregistra(ComponenteModulo &componente)
{
    std::erase(m_componentes, &componente);
}

void TdmBase::LimparMsgs()
{
    FMsgSucesso.clear();
    FMsgErro.clear();
    FMsgPergunta.clear();
    FComponenteFocus.clear();
    FComponenteClick.clear();
    FTabFocus.clear();
    FTabFocus2.clear();
}

void TdmBase::Tratar_Erro_Base(const QString &vErro)
{
    if (vErro.trimmed().isEmpty())
        return;
    const QString texto =
        vErro == QLatin1String("Operation aborted") ? QStringLiteral("Operação Cancelada") : vErro;
    // The test is for contained text, so a message that is part of one already held is not added.
    if (FMsgErro.contains(texto))
        return;
    FMsgErro = FMsgErro.trimmed().isEmpty() ? texto : FMsgErro + QStringLiteral("\r\r") + texto;
}

QString TdmBase::FormataComMascara(const QString &vMascara, const QVariant &vValor)
{
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const FormatoDecimal formato = FormatoComMilhar(vMascara, brasil);
    // Money is formatted from its own type, without passing through a double.
    if (vValor.typeId() == qMetaTypeId<Dinheiro>())
        return FormataDecimal(vValor.value<Dinheiro>(), formato);
    return FormataDecimal(ValorNulo(vValor) ? 0.0 : vValor.toDouble(), formato);
}

// Names match in any letter case. A component of another kind with the same name does not end the
// search.
ConjuntoCliente &TdmBase::conjuntoCliente(const QString &nome) const
{
    for (ComponenteModulo *componente : m_componentes)
        if (componente->nome().compare(nome, Qt::CaseInsensitive) == 0)
            if (auto *conjunto = dynamic_cast<ConjuntoCliente *>(componente))
                return *conjunto;
    throw std::invalid_argument(
        QStringLiteral("O módulo não tem o conjunto de dados '%1'.").arg(nome).toStdString());
}

namespace {

// Holds a reference, so the vector must be declared before this object and outlive it.
struct FechaConjuntos
{
    const std::vector<ConjuntoCliente *> &conjuntos;
    ~FechaConjuntos()
    {
        for (ConjuntoCliente *conjunto : conjuntos)
            conjunto->fecha();
    }
};

} // namespace

PacoteDados TdmBase::_Salvar(const QStringList &nomes, const QList<PacoteDados> &pacotes)
{
    if (nomes.isEmpty() || nomes.size() != pacotes.size())
        throw std::invalid_argument("Cada conjunto de dados a gravar precisa do seu pacote.");
    // Every name is resolved before any packet is loaded, so an unknown one throws with no dataset
    // touched.
    std::vector<ConjuntoCliente *> conjuntos;
    for (const QString &nome : nomes)
        conjuntos.push_back(&conjuntoCliente(nome));
    // Closed on every path out, after the transaction below has been rolled back or committed.
    const FechaConjuntos fechaAoSair{conjuntos};
    for (size_t i = 0; i < conjuntos.size(); ++i)
        conjuntos[i]->carrega(pacotes[int(i)]);

    if (!FConexao)
        throw fb::Error(QStringLiteral("Módulo sem conexão com a base de dados."));
    // Uncommitted, it rolls back when it dies; a rollback that fails then (connection gone) does
    // not hide the failure that brought us there.
    fb::Transaction TD(*FConexao);
    int recusados = 0;
    QString motivo;
    // A refusal does not stop the loop: later datasets are still tried and counted. Each adds at
    // most 1, so two refusing datasets give 2, with the reason of the first.
    for (ConjuntoCliente *conjunto : conjuntos) {
        if (!conjunto->temAlteracoes())
            continue;
        const int falhas = conjunto->aplicaAlteracoes(TD);
        if (falhas > 0 && recusados == 0)
            motivo = conjunto->motivoRecusa();
        recusados += falhas;
    }
    // Throwing before the commit is what undoes the changes already accepted, in this dataset and
    // the others.
    if (recusados > 0)
        throw ErroGravacao(recusados, motivo);
    TD.commit();
    // The packet is copied out before the closing guard runs, so the caller gets the rows and not
    // an empty packet.
    return conjuntos.front()->pacote();
}
