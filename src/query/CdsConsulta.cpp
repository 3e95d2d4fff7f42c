/*
 * Loads the result of the conference query into an in-memory table and totals its amount column.
 * Cells are copied by position, so the statement's select list, the Coluna enum and DefineColunas
 * must keep the same order. Texts pass through a pool per column on their way into the table.
 */
#include "CdsConsulta.h"

#include "FbStatement.h"
#include "FbTransaction.h"
#include "LinhasDiario.h"
#include "TextosUnicos.h"

#include <array>
#include <cmath>

namespace CdsConsulta
{

void DefineColunas(mem::MemTable &cds)
{
    if (cds.hasDefinitions())
        return;
    using mem::ColumnType;
    cds.define({{QStringLiteral("BALCO"), ColumnType::Text, 18},
                {QStringLiteral("DATAE"), ColumnType::Text, 19},
                {QStringLiteral("FUNCAO"), ColumnType::Text, 21},
                {QStringLiteral("SUBFUNCAO"), ColumnType::Text, 21},
                {QStringLiteral("FONGRUPO"), ColumnType::Text, 3},
                {QStringLiteral("VINGRUPO"), ColumnType::Text, 3},
                {QStringLiteral("VINCODIGO"), ColumnType::Text, 3},
                // The journal's category codes have up to 13 characters: none is cut.
                {QStringLiteral("CATEC"), ColumnType::Text, 13},
                {QStringLiteral("NOME"), ColumnType::Text, 60},
                {QStringLiteral("EMPENHADO"), ColumnType::Money}});
}

void Carrega(fb::Attachment &conexao, const QString &sql, mem::MemTable &cds)
{
    DefineColunas(cds);
    cds.clear();
    try {
        fb::Transaction transacao(conexao);
        fb::Statement instrucao(transacao, sql);
        fb::Cursor cursor = instrucao.open();
        std::array<mem::TextosUnicos, kColunas> textos;
        QVariant dataAnterior, textoAnterior;
        while (cursor.next()) {
            const fb::Row &linha = cursor.row();
            const int r = cds.append();
            for (int c = 0; c < kColunas; ++c) {
                const QVariant &valor = linha[size_t(c)];
                if (c == EMPENHADO) {
                    cds.setValue(r, c, valor);
                } else if (c == DATAE) {
                    // Rows come ordered by account and date: a date repeats row after row.
                    if (valor != dataAnterior) {
                        // The timestamp is formatted only when it differs from the previous row's:
                        // three rows in a row with one date need one conversion.
                        dataAnterior = valor;
                        textoAnterior = textos[DATAE].comum(LinhasDiario::TextoDataHora(valor));
                    }
                    cds.setValue(r, c, textoAnterior);
                } else {
                    cds.setValue(r, c, textos[size_t(c)].comum(valor));
                }
            }
        }
        // The commit is inside the try block, so a failure here also empties the table.
        transacao.commit();
    } catch (...) {
        // Rows appended before the failure are dropped, so that a partial load cannot pass for a
        // complete result.
        cds.clear();
        throw;
    }
}

Dinheiro Total(const mem::MemTable &cds)
{
    // The column name is taken by position, so the table must already have the columns of
    // DefineColunas.
    return cds.sum(cds.columns()[EMPENHADO].name);
}

} // namespace CdsConsulta
