/*
 * Runs a Quadro into tables held in memory and then traces one of their cells back to the journal
 * lines that make it up. The options are read first, and bad usage ends there, before any
 * configuration or database work. Inside ExecutaTrabalho, ExecutaQuadro has to fill the tables
 * before Rastreia looks the cell up in them by name, and both use the same Tdm. The result goes
 * out whole, as JSON or CSV, through EntregaResultado.
 */
#include "ComandoRastreio.h"

#include "ComandoQuadros.h"
#include "ConfiguracaoQuadro2.h"
#include "ErroRastreio.h"
#include "EntregaResultado.h"
#include "EscritaTabelas.h"
#include "EtapasExecucao.h"
#include "ExecucaoQuadro.h"
#include "InstrucoesConfiguradas.h"
#include "OpcoesRastreio.h"
#include "ParametroQuadro2.h"
#include "RastreioQuadro.h"
#include "Tdm.h"
#include "TrabalhoComando.h"

#include <QJsonDocument>
#include <QLocale>
#include <memory>

namespace {

QByteArray resultadoEmJson(const ResultadoRastreio &r)
{
    QJsonObject documento = tabelasEmObjetoJson({{QStringLiteral("lancamentos"), &r.lancamentos}});
    documento.insert(QStringLiteral("valor"), r.valor.paraDouble());
    documento.insert(QStringLiteral("total"), r.total.paraDouble());
    documento.insert(QStringLiteral("registros"), r.lancamentos.rowCount());
    return QJsonDocument(documento).toJson(QJsonDocument::Indented);
}

QByteArray resultadoEmCsv(const ResultadoRastreio &r)
{
    // The text opens with a line feed, which sets the three figures apart from the last row of the
    // table. They use a bare line feed whatever line ending the table rows have.
    return tabelasEmCsv({{QStringLiteral("lancamentos"), &r.lancamentos}}) +
           QStringLiteral("\nvalor,%1\ntotal,%2\nregistros,%3\n")
               .arg(r.valor.texto(), r.total.texto())
               .arg(r.lancamentos.rowCount())
               .toUtf8();
}

QString paraTerminal(QString texto)
{
    // A refusal may break its lines with a carriage return, which on a terminal would make each
    // line overwrite the one before.
    return texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

int executaComandoRastreio(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    QString erroUso;
    const auto opcoes = OpcoesRastreio::interpreta(argumentos, erroUso);
    if (!opcoes) {
        erros << erroUso << '\n' << OpcoesRastreio::uso() << '\n';
        return SaidaUsoInvalido;
    }
    const OpcoesQuadros &o = opcoes->quadro;
    return ExecutaTrabalho(o.config, erros, [&]() -> int {
        try {
            Tdm base;
            // Set before `pedido` is built, which takes its value from this global.
            ParametroQuadro2 = ConfiguracaoQuadro2::valorParaQuadros();
            const Instrucoes instrucoes = o.instrucoes ? *o.instrucoes : InstrucoesConfiguradas();
            std::vector<std::unique_ptr<mem::MemTable>> tabelas;
            std::vector<mem::MemTable *> ponteiros;
            std::map<QString, const mem::MemTable *> porNome;
            // `tabelas` owns the tables, while `ponteiros` and `porNome` only borrow them. Each
            // table is allocated separately, so its address holds while the vector grows.
            for (const QString &nome : NomesTabelasQuadro(o.quadro)) {
                tabelas.push_back(std::make_unique<mem::MemTable>());
                ponteiros.push_back(tabelas.back().get());
                porNome[nome] = tabelas.back().get();
            }
            SemTelaEspera semEspera;
            const PedidoQuadro pedido{o.quadro, o.fim, o.escala, ParametroQuadro2, instrucoes, true};
            // Declared outside the `if` because `porNome` keeps pointers into it until Rastreia
            // returns.
            QuadrosIntermediarios intermediarios;
            if (const QString recusa = ExecutaQuadro(pedido, base, ponteiros, semEspera, nullptr, &intermediarios);
                !recusa.isEmpty()) {
                erros << paraTerminal(recusa) << '\n';
                return SaidaPeriodoRecusado;
            }
            // With emplace, a name already taken by one of the Quadro's own tables keeps that
            // table.
            for (const auto &[nome, tabela] : intermediarios)
                porNome.emplace(nome, &tabela);
            // The row is already zero-based here: --linha 3 reaches the call below as 2 and 3.
            const CelulaQuadro &c = opcoes->celula;
            const ResultadoRastreio resultado =
                Rastreia(o.quadro, ParametrosExecucao::para(o.fim, o.escala, instrucoes), porNome,
                         {c.tabela, c.linha, c.linha + 1, c.coluna}, base.cdsClasse, base.Conexao());
            return EntregaResultado(saida, erros,
                                    o.formato == QLatin1String("json") ? resultadoEmJson(resultado)
                                                                       : resultadoEmCsv(resultado),
                                    QStringLiteral("Não foi possível escrever os lançamentos do valor."));
        } catch (const ErroRastreio &e) {
            // A figure that cannot be traced counts as bad usage. Other exceptions leave the
            // lambda and reach ExecutaTrabalho.
            erros << e.mensagem() << '\n';
            return SaidaUsoInvalido;
        }
    });
}
