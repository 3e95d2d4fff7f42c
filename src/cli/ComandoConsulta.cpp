/*
 * Runs the journal query from the command line and writes its rows, total and row count as JSON or
 * CSV. Arguments become filters and the filters become one statement before any database work
 * starts. The rows are then loaded into a memory table, which supplies the total and the count as
 * well as the output.
 */
#include "ComandoConsulta.h"

#include "CdsConsulta.h"
#include "EntregaResultado.h"
#include "EscritaTabelas.h"
#include "InstrucaoConsulta.h"
#include "OpcoesConsulta.h"
#include "Tdm.h"
#include "TrabalhoComando.h"

#include <QJsonDocument>

namespace {

QByteArray resultadoEmJson(const TabelaNomeada &tabela, Dinheiro total)
{
    // The total and the count are added at the top level of the document, beside what the table
    // conversion produced.
    QJsonObject documento = tabelasEmObjetoJson({tabela});
    documento.insert(QStringLiteral("total"), total.paraDouble());
    documento.insert(QStringLiteral("registros"), tabela.second->rowCount());
    return QJsonDocument(documento).toJson(QJsonDocument::Indented);
}

QByteArray resultadoEmCsv(const TabelaNomeada &tabela, Dinheiro total)
{
    return tabelasEmCsv({tabela}) + QStringLiteral("\ntotal,%1\nregistros,%2\n")
                                        .arg(total.texto())
                                        .arg(tabela.second->rowCount())
                                        .toUtf8();
}

} // namespace

int executaComandoConsulta(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    QString erroUso;
    const auto opcoes = OpcoesConsulta::interpreta(argumentos, erroUso);
    QString instrucao;
    if (opcoes) {
        try {
            instrucao = InstrucaoConsulta::MontaInstrucao(opcoes->filtros);
        } catch (const FiltroInvalido &e) {
            erroUso = e.mensagem();
        }
    }
    // An empty statement stands for both failures, refused arguments and a refused filter, with
    // the reason in erroUso. Past this point opcoes holds a value, which the work below relies on.
    if (instrucao.isEmpty()) {
        erros << erroUso << '\n' << OpcoesConsulta::uso() << '\n';
        return SaidaUsoInvalido;
    }
    return ExecutaTrabalho(opcoes->config, erros, [&]() -> int {
        Tdm base;
        mem::MemTable cdsConsulta;
        CdsConsulta::Carrega(base.Conexao(), instrucao, cdsConsulta);
        // The pair carries the table's address, so cdsConsulta must live until the result has been
        // delivered.
        const TabelaNomeada tabela(QStringLiteral("cdsConsulta"), &cdsConsulta);
        const Dinheiro total = CdsConsulta::Total(cdsConsulta);
        // Any format other than "json" comes out as CSV.
        return EntregaResultado(saida, erros,
                                opcoes->formato == QLatin1String("json") ? resultadoEmJson(tabela, total)
                                                                         : resultadoEmCsv(tabela, total),
                                QStringLiteral("Não foi possível escrever o resultado da consulta."));
    });
}
