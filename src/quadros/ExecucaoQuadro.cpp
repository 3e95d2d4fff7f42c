/*
 * Runs one Quadro from the request to its filled result tables. A static list gives, per Quadro,
 * the moment the wait screen opens, whether the revenue codes are rewritten first and which
 * generator to call. ExecutaQuadro looks up that entry, checks the period and then empties and
 * fills the caller's tables, passing one ContextoExecucao through the run for parameters, progress
 * and by-products. A number without an entry throws std::invalid_argument before anything else
 * happens.
 */
#include "ExecucaoQuadro.h"

#include "ConfiguracaoBaseDados.h"

#include "EsperaBloqueio.h"
#include "EtapasExecucao.h"
#include "FbError.h"
#include "InstrucoesConfiguradas.h"
#include "TEnsinoQ1.h"
#include "TEnsinoQ2.h"
#include "TEnsinoQ3.h"
#include "TEnsinoQ5.h"
#include "Tdm.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace {

// The last two moments come after the period check, so a refused period never opens the screen for
// them.
enum class MomentoEspera { AntesDaVerificacao, AposVerificacao, AposParametros };

// The differences of the four runs; everything else is the same.
struct Roteiro
{
    int quadro;
    MomentoEspera espera;
    bool atualizaReceitas;
    std::vector<QString> tabelas;
    // The generators take their tables by position, so the caller's vector must hold as many
    // pointers as `tabelas` has names, in that order: three for Quadro 5, one for the others.
    std::function<void(const PedidoQuadro &, const std::vector<mem::MemTable *> &, ContextoExecucao &)> gera;
};

const std::vector<Roteiro> &roteiros()
{
    // Built on first use and kept until the program ends, so the references that roteiro() returns
    // stay valid.
    static const std::vector<Roteiro> todos = {
        {1, MomentoEspera::AntesDaVerificacao, true, {QStringLiteral("cdsQ1")},
         [](const PedidoQuadro &, const std::vector<mem::MemTable *> &t, ContextoExecucao &c) {
             TEnsinoQ1::GeraQuadro(*t[0], c);
         }},
        {2, MomentoEspera::AposParametros, false, {QStringLiteral("cdsQ2")},
         [](const PedidoQuadro &pedido, const std::vector<mem::MemTable *> &t, ContextoExecucao &c) {
             TEnsinoQ2::GeraQuadro(*t[0], pedido.parametroQuadro2, c);
         }},
        {3, MomentoEspera::AposParametros, false, {QStringLiteral("cdsQ3")},
         [](const PedidoQuadro &, const std::vector<mem::MemTable *> &t, ContextoExecucao &c) {
             TEnsinoQ3::GeraQuadro(*t[0], c);
         }},
        {5, MomentoEspera::AposVerificacao, false,
         {QStringLiteral("cdsQ5A"), QStringLiteral("cdsQ5B"), QStringLiteral("cdsQ5C")},
         [](const PedidoQuadro &, const std::vector<mem::MemTable *> &t, ContextoExecucao &c) {
             TEnsinoQ5::GeraQuadro(*t[0], *t[1], *t[2], c);
         }},
    };
    return todos;
}

const Roteiro &roteiro(int quadro)
{
    for (const Roteiro &r : roteiros())
        if (r.quadro == quadro)
            return r;
    // Quadro 4 ends here, for instance: the list goes from 3 to 5.
    throw std::invalid_argument("quadro inexistente: " + std::to_string(quadro));
}

// The wait screen of the run, opened when the Quadro's moment comes; closed with the run.
class EsperaMostrada
{
public:
    explicit EsperaMostrada(FabricaTelaEspera &fabrica) : m_fabrica(fabrica) {}
    void mostra() { m_tela = m_fabrica.abre(); }

private:
    FabricaTelaEspera &m_fabrica;
    std::unique_ptr<TelaEspera> m_tela;
};

} // namespace

std::vector<QString> NomesTabelasQuadro(int quadro)
{
    return roteiro(quadro).tabelas;
}

QString ExecutaQuadro(const PedidoQuadro &pedido, Tdm &dm, const std::vector<mem::MemTable *> &tabelas,
                   FabricaTelaEspera &espera, BasesQuadro5 *bases, QuadrosIntermediarios *intermediarios)
{
    const Roteiro &r = roteiro(pedido.quadro);
    const Instrucoes instrucoes = pedido.instrucoes ? *pedido.instrucoes : InstrucoesConfiguradas();
    // Declared before the context, so the screen is destroyed after it on a return or an
    // exception.
    EsperaMostrada tela(espera);
    ContextoExecucao contexto(dm.cdsClasse, ParametrosExecucao::para(pedido.dataFim, pedido.escala, instrucoes));
    contexto.andamento = espera.andamento();
    contexto.titulo = QStringLiteral("Quadro %1").arg(pedido.quadro);
    if (r.espera == MomentoEspera::AntesDaVerificacao)
        tela.mostra();
    contexto.informa(QStringLiteral("verificação do período"));
    const QString recusa = RecusaDoPeriodo(dm.qrAtualiza, pedido.dataFim, ExercicioConfigurado());
    // Leaving here keeps the caller's tables and both output pointers as they were.
    if (!recusa.isEmpty())
        return recusa;
    if (r.espera == MomentoEspera::AposVerificacao)
        tela.mostra();
    // This step commits on its own, so the rewritten codes stay even if the generator fails later.
    // Its own failure leaves before the tables are emptied.
    if (r.atualizaReceitas && !pedido.somenteLeitura) {
        contexto.informa(QStringLiteral("atualização dos códigos de receita"));
        AtualizaCodigosReceita(dm.qrAtualiza, EsperaBloqueioConfigurada());
    }
    if (r.espera == MomentoEspera::AposParametros)
        tela.mostra();
    for (mem::MemTable *t : tabelas)
        t->clear();
    r.gera(pedido, tabelas, contexto);
    contexto.informa(QStringLiteral("montagem do relatório"));
    // Reached only after the generator succeeded. The intermediate Quadros are moved, not copied,
    // because the context ends with this call.
    if (bases)
        *bases = contexto.bases;
    if (intermediarios)
        *intermediarios = std::move(contexto.intermediarios);
    return {};
}
