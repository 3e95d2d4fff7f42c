#include "ComandoQuadros.h"

#include "ConfiguracaoQuadro2.h"
#include "ErroConfiguracao.h"
#include "EscritaTabelas.h"
#include "EtapasExecucao.h"
#include "ExecucaoQuadro.h"
#include "FbError.h"
#include "OpcoesQuadros.h"
#include "ParametroQuadro2.h"
#include "ProgramFolder.h"
#include "Tdm.h"

#include <memory>

namespace {

// The command shows no window; the computation simply runs.
class SemEspera : public AvisoEspera
{
public:
    void mostraEspera() override {}
    void liberaEspera() override {}
};

QString paraTerminal(QString texto)
{
    return texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

int executaComandoQuadros(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    QString erroUso;
    const auto opcoes = OpcoesQuadros::interpreta(argumentos, erroUso);
    if (!opcoes) {
        erros << erroUso << '\n' << OpcoesQuadros::uso() << '\n';
        return SaidaUsoInvalido;
    }
    if (!opcoes->config.isEmpty())
        SetProgramFolder(opcoes->config);

    try {
        Tdm base;
        ParametroQuadro2 = ConfiguracaoQuadro2::valorParaQuadros();

        const std::vector<QString> nomes = NomesTabelasQuadro(opcoes->quadro);
        std::vector<std::unique_ptr<mem::MemTable>> tabelas;
        std::vector<mem::MemTable *> ponteiros;
        for (size_t i = 0; i < nomes.size(); ++i) {
            tabelas.push_back(std::make_unique<mem::MemTable>());
            ponteiros.push_back(tabelas.back().get());
        }

        SemEspera semEspera;
        const PedidoQuadro pedido{opcoes->quadro, opcoes->fim, opcoes->escala, ParametroQuadro2};
        if (!ExecutaQuadro(pedido, base, ponteiros, semEspera)) {
            erros << paraTerminal(MensagemPeriodoRecusado) << '\n';
            return SaidaPeriodoRecusado;
        }

        std::vector<TabelaNomeada> saidaTabelas;
        for (size_t i = 0; i < nomes.size(); ++i)
            saidaTabelas.emplace_back(nomes[i], ponteiros[i]);
        saida << QString::fromUtf8(opcoes->formato == QLatin1String("json") ? tabelasEmJson(saidaTabelas)
                                                                             : tabelasEmCsv(saidaTabelas));
        saida.flush();
        return SaidaOk;
    } catch (const ErroInicializacao &e) {
        erros << paraTerminal(e.mensagem()) << '\n';
    } catch (const fb::Error &e) {
        erros << e.text() << '\n';
    } catch (const ErroConfiguracao &e) {
        erros << e.mensagem() << '\n';
    }
    return SaidaFalhaBase;
}
