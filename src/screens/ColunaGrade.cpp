/*
 * Builds the column descriptions that a grid and its exports follow, one list for journal lines
 * and one for the conference query. Both walk the table's columns in order, so position and
 * `campo` coincide, and override the plain-text default only where a column needs it.
 */
#include "ColunaGrade.h"

#include "CdsConsulta.h"
#include "LinhasDiario.h"

std::vector<ColunaGrade> ColunasLancamentos(bool somaDebitoCredito)
{
    std::vector<ColunaGrade> colunas;
    for (int c = 0; c < LinhasDiario::kColunas; ++c) {
        const auto coluna = LinhasDiario::Coluna(c);
        ColunaGrade g{LinhasDiario::Titulo(coluna), c};
        switch (coluna) {
        case LinhasDiario::DATAE:
            g.formato = FormatoColuna::Data;
            break;
        case LinhasDiario::DEBIT:
        case LinhasDiario::CREDI:
            g.formato = FormatoColuna::Valor;
            // Amounts keep their format either way; the flag only decides whether totals appear
            // under the grid and in its exports.
            g.somada = somaDebitoCredito;
            break;
        case LinhasDiario::IE:
        case LinhasDiario::FICHA_DES:
        case LinhasDiario::PKEMP:
            g.formato = FormatoColuna::Inteiro;
            break;
        // Every other column keeps the defaults: text, not summed.
        default:
            break;
        }
        colunas.push_back(g);
    }
    return colunas;
}

std::vector<ColunaGrade> ColunasConsulta()
{
    // This table never gets rows; it exists only so that the titles come from the same definition
    // as the query's columns.
    mem::MemTable cds;
    CdsConsulta::DefineColunas(cds);
    std::vector<ColunaGrade> colunas;
    for (int c = 0; c < CdsConsulta::kColunas; ++c) {
        ColunaGrade g{cds.columns()[size_t(c)].name, c};
        if (c == CdsConsulta::DATAE)
            g.formato = FormatoColuna::Data;
        if (c == CdsConsulta::EMPENHADO) {
            g.formato = FormatoColuna::Moeda;
            g.somada = true;
        }
        g.rotuloDoTotal = c == CdsConsulta::NOME;
        colunas.push_back(g);
    }
    return colunas;
}
