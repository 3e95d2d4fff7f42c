/*
 * Writes the query's rows to a CSV file: a line of column names, one line per row, then the total.
 * Cells pass through campo, which picks the format by column. An exception on the way, a cancel
 * included, skips conclui, and the target stays untouched.
 */
#include "ExportaConsulta.h"

#include "ArquivoCsv.h"
#include "CdsConsulta.h"
#include "FormatoConsulta.h"

namespace {

QString campo(const QVariant &valor, int coluna)
{
    if (valor.isNull())
        return {};
    switch (coluna) {
    case CdsConsulta::EMPENHADO:
        return FormatoConsulta::decimal(Dinheiro::deValor(valor));
    case CdsConsulta::DATAE:
        return FormatoConsulta::data(valor.toString());
    default:
        return valor.toString();
    }
}

} // namespace

// `total` is written as the caller gives it, not summed here from the rows.
void ExportaConsultaCsv(const mem::MemTable &cds, Dinheiro total, const QString &caminho, proc::Andamento *andamento)
{
    ArquivoCsv arquivo(caminho);
    QStringList nomes;
    for (const mem::ColumnDef &c : cds.columns())
        nomes << c.name;
    arquivo.linha(nomes);
    const int colunas = int(cds.columns().size());
    for (int r = 0; r < cds.rowCount(); ++r) {
        proc::proximaLinha(andamento, QStringLiteral("Exportação da consulta"), r, cds.rowCount());
        QStringList campos;
        for (int c = 0; c < colunas; ++c)
            campos << campo(cds.value(r, c), c);
        arquivo.linha(campos);
    }
    // Starts with one empty field per column, so the total line is as wide as the others and can
    // be filled by position.
    QStringList ultima(colunas);
    ultima[CdsConsulta::NOME] = QStringLiteral("TOTAL");
    ultima[CdsConsulta::EMPENHADO] = FormatoConsulta::decimal(total);
    arquivo.linha(ultima);
    arquivo.conclui();
}
