/*
 * Calculates one Quadro and delivers its tables, optionally with a PDF report and a spreadsheet.
 * Without a PDF the tables are created here and filled by ExecutaQuadro; with one, a report module
 * owns them and fills them while printing. Both paths leave pointers in the order of the table
 * names and a refusal text that is empty on success. From there on the refusal test, the
 * spreadsheet and the text output are shared.
 */
#include "ComandoQuadros.h"

#include "ConfiguracaoQuadro2.h"
#include "EntregaResultado.h"
#include "EscritaTabelas.h"
#include "EtapasExecucao.h"
#include "ExecucaoQuadro.h"
#include "ModuloRelatorio.h"
#include "OpcoesQuadros.h"
#include "ParametroQuadro2.h"
#include "PdfFileSink.h"
#include "PlanilhaComando.h"
#include "PlanilhaRelatorio.h"
#include "Tdm.h"
#include "TrabalhoComando.h"
#include "VersaoPrograma.h"

#include <memory>

namespace {

QString paraTerminal(QString texto)
{
    // Refusal texts may separate lines with a carriage return, which in a terminal would make one
    // line overwrite another.
    return texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// A date as the Quadro screens show it, for the report's period caption.
QString textoData(const QDate &data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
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
    return ExecutaTrabalho(opcoes->config, erros, [&]() -> int {
        Tdm base;
        // Set before either path starts, since the request built below reads it.
        ParametroQuadro2 = ConfiguracaoQuadro2::valorParaQuadros();

        const std::vector<QString> nomes = NomesTabelasQuadro(opcoes->quadro);
        // These pointers own nothing. The tables belong to tabelas or to modulo, both declared in
        // this scope so that they last until the output is delivered.
        std::vector<mem::MemTable *> ponteiros;
        std::vector<std::unique_ptr<mem::MemTable>> tabelas; // without a report
        std::unique_ptr<TdmRelatorioQuadro> modulo;          // with one: its tables
        SemTelaEspera semEspera;
        QString recusa;
        if (opcoes->pdf.isEmpty()) {
            for (size_t i = 0; i < nomes.size(); ++i) {
                // Allocating each table separately keeps its address fixed while the vector grows.
                tabelas.push_back(std::make_unique<mem::MemTable>());
                ponteiros.push_back(tabelas.back().get());
            }
            const PedidoQuadro pedido{opcoes->quadro, opcoes->fim, opcoes->escala, ParametroQuadro2,
                                      opcoes->instrucoes};
            recusa = ExecutaQuadro(pedido, base, ponteiros, semEspera);
        } else {
            modulo = CriaModuloRelatorio(opcoes->quadro, base);
            // Scale 1 selects index 0, and any other scale selects index 1.
            modulo->grUnidIndex = opcoes->escala == 1 ? 0 : 1;
            modulo->instrucoes = opcoes->instrucoes;
            modulo->acrescentaVersao(kVersaoPlanilha); // as the screen does when it is shown
            rpt::PdfFileSink arquivo(opcoes->pdf);
            // A false result is a refusal, with its reason in MsgErro; the dates go in both as
            // caption text and as values.
            if (!modulo->imprime(textoData(opcoes->inicio), textoData(opcoes->fim), opcoes->inicio, opcoes->fim,
                                 semEspera, arquivo))
                recusa = modulo->MsgErro();
            for (const QString &nome : nomes)
                ponteiros.push_back(&modulo->tabela(nome));
        }
        // Returning here keeps a refused period from producing a spreadsheet or table output.
        if (!recusa.isEmpty()) {
            erros << paraTerminal(recusa) << '\n';
            return SaidaPeriodoRecusado;
        }

        // The spreadsheet takes the tables already filled, so the Quadro is not run again for it.
        // It comes before the text output, so an exception here leaves no tables written.
        if (!opcoes->xlsx.isEmpty())
            GravaPlanilhaDoComando(*opcoes, TextoPeriodo(textoData(opcoes->inicio), textoData(opcoes->fim)), base,
                                   ponteiros);

        std::vector<TabelaNomeada> saidaTabelas;
        // Names and pointers are paired by position, which is why both paths above must follow the
        // order of nomes.
        for (size_t i = 0; i < nomes.size(); ++i)
            saidaTabelas.emplace_back(nomes[i], ponteiros[i]);
        return EntregaResultado(saida, erros, tabelasNoFormato(opcoes->formato, saidaTabelas));
    });
}
